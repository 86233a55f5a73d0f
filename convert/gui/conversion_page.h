// Page "Main" (tab Ascii変換): the source picture chosen in the file list or
// typed into the name field Edit2, the grid size for the block size SpinEdit2
// shown on Panel6, the picture itself on Image1, the check box CheckBox1 that
// has Work choose units by shape, the Work command and e&Xit.
//
// The page holds the source picture; the glyph table, the random choice and
// the colours of the art its Work makes are the window's.
#pragma once

#include <functional>

#include "base/gui/window_page.h"
#include "convert/source_picture.h"

class QCheckBox;

namespace mozaikan {

class ByteEdit;
class FileListBox;
class GlyphRandom;
class ImageView;
class PaneColours;
class Panel;
class SpinEdit;
struct GlyphTable;
struct UnitShapes;

class ConversionPage : public WindowPage {
  Q_OBJECT

 public:
  // The unit shapes of a table, drawn in the glyph meter's font (the window
  // keeps them while the table's units stay the same).
  using ShapesOf = std::function<const UnitShapes&(const GlyphTable&)>;

  ConversionPage(QStackedWidget* notebook, const PageContext& shared, const GlyphTable& table,
                 GlyphRandom& random, ShapesOf shapesOf, PaneColours& colours);

  const SourcePicture& Picture() const { return picture_; }
  // The name field Edit2, and the picture list's mask.
  const Bytes& PictureName() const;
  const Bytes& PictureMask() const;
  // Chooses a picture as if picked in the list: its name goes into Edit2.
  void ChoosePicture(const Bytes& name);

  void Edit2Change();
  void SpinEdit2Change();
  void Action1Execute();
  void Button2Click();
  void Button5Click();

 private:
  void Connect();
  // Image1 shows the source picture at its size.
  void ShowSourcePicture();

  const GlyphTable& table_;
  GlyphRandom& random_;
  ShapesOf shapesOf_;
  PaneColours& colours_;
  SourcePicture picture_ = SourcePicture::Blank();

  ByteEdit* Edit2;
  FileListBox* FileListBox1;
  SpinEdit* SpinEdit2;
  Panel* Panel6;
  QCheckBox* CheckBox1;
  ImageView* Image1;
};

}  // namespace mozaikan
