// Page "else": the table builder, opened by the classification page's Save
// for the access code. Clear empties the pane and every cell of the glyph
// table; Classify pastes the clipboard's first line into Edit6 and files each
// of its units into the cell of its measured density and class; Save writes
// rows 0 to 50 under Edit7's name with ".dll"; the two half-width builds do
// all three for every pair of a set of half-width characters.
//
// The page works on controls and state the window owns; it keeps only
// references to them.
#pragma once

class QWidget;

namespace mozaikan {

class ByteEdit;
class GlyphMeter;
class TextPane;
struct GlyphTable;

class TableBuilderPage {
 public:
  struct Controls {
    // The parent of the page's message boxes.
    QWidget* Window;
    ByteEdit* Edit6;
    ByteEdit* Edit7;
  };

  TableBuilderPage(const Controls& controls, GlyphTable& table, TextPane& pane, GlyphMeter& meter);

  void Button16Click();
  void Button17Click();
  void Button18Click();
  void Button3Click();
  void Button4Click();
  void BuildHalfWidthTable(int kind);

 private:
  Controls c_;
  GlyphTable& table_;
  TextPane& pane_;
  GlyphMeter& meter_;
};

}  // namespace mozaikan
