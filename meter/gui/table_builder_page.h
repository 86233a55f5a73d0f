// Page "else": the table builder, opened by the classification page's Save
// for the access code. Clear empties the pane and every cell of the glyph
// table; Classify pastes the clipboard's first line into Edit6 and files each
// of its units into the cell of its measured density and class; Save writes
// rows 0 to 50 under Edit7's name with ".dll"; the two half-width builds do
// all three for every pair of a set of half-width characters.
//
// The glyph table and the glyph meter are the window's.
#pragma once

#include "widgets/window_page.h"

namespace mozaikan {

class ByteEdit;
class GlyphMeter;
struct GlyphTable;

class TableBuilderPage : public WindowPage {
  Q_OBJECT

 public:
  TableBuilderPage(QStackedWidget* notebook, const PageContext& shared, GlyphTable& table,
                   GlyphMeter& meter);

  void Button16Click();
  void Button17Click();
  void Button18Click();
  void Button3Click();
  void Button4Click();
  void BuildHalfWidthTable(int kind);

 private:
  GlyphTable& table_;
  GlyphMeter& meter_;
  ByteEdit* Edit6;
  ByteEdit* Edit7;
};

}  // namespace mozaikan
