// Page "Main": the source picture chosen in the file list or typed into the
// name field Edit2, the grid size for the block size SpinEdit2 shown on
// Panel6, the picture itself on Image1, the check box CheckBox1 that has Work
// choose units by shape, and the Work command.
//
// The page holds the source picture; the controls, the glyph table, the
// random choice and the text pane are the window's.
#pragma once

#include <functional>

#include "convert/source_picture.h"

class QCheckBox;
class QWidget;

namespace mozaikan {

class ByteEdit;
class GlyphRandom;
class ImageView;
class Panel;
class SpinEdit;
class TextPane;
struct GlyphTable;
struct UnitShapes;

class ConversionPage {
 public:
  struct Controls {
    // The parent of the progress dialog of long work.
    QWidget* Window;
    ByteEdit* Edit2;
    SpinEdit* SpinEdit2;
    Panel* Panel6;
    ImageView* Image1;
    QCheckBox* CheckBox1;
  };
  // The unit shapes of a table, drawn in the glyph meter's font (the window
  // keeps them while the table's units stay the same).
  using ShapesOf = std::function<const UnitShapes&(const GlyphTable&)>;

  ConversionPage(const Controls& controls, const GlyphTable& table, GlyphRandom& random,
                 TextPane& pane, ShapesOf shapesOf);

  const SourcePicture& Picture() const { return picture_; }

  void Edit2Change();
  void SpinEdit2Change();
  void Action1Execute();
  void Button2Click();

 private:
  // Image1 shows the source picture at its size.
  void ShowSourcePicture();

  Controls c_;
  const GlyphTable& table_;
  GlyphRandom& random_;
  TextPane& pane_;
  ShapesOf shapesOf_;
  SourcePicture picture_ = SourcePicture::Blank();
};

}  // namespace mozaikan
