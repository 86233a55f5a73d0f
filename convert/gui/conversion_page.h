// Page "Main" (tab Ascii変換): the source picture chosen in the file list or
// typed into the name field Edit2, the grid size for the block size SpinEdit2
// shown on Panel6, the picture itself on Image1, the check box CheckBox1 that
// has Work choose units by shape, the Work command and e&Xit. The check box
// CheckBox3 (文字で表示) shows the picture's art on Image4 instead, following
// every change of the picture, the block size and the art's options. Another
// page may show the same art (ShowArtIn); it is made while either shows.
//
// The page holds the source picture; the glyph table, the random choice and
// the colours of the art its Work makes are the window's.
#pragma once

#include <cstdint>

#include "convert/gui/art_preview.h"
#include "convert/gui/picture_view.h"
#include "picture/source_picture.h"
#include "widgets/window_page.h"

class QCheckBox;
class QScrollArea;

namespace mozaikan {

class ArtPane;
class ByteEdit;
class FileListBox;
class GlyphRandom;
class ImageView;
class PaneColours;
class Panel;
class SpinEdit;
struct GlyphTable;

class ConversionPage : public WindowPage {
  Q_OBJECT

 public:
  ConversionPage(QStackedWidget* notebook, const PageContext& shared, const GlyphTable& table,
                 GlyphRandom& random, ShapesOf shapesOf, PaneColours& colours);

  const SourcePicture& Picture() const { return picture_; }
  // The name field Edit2, and the picture list's mask.
  const Bytes& PictureName() const;
  const Bytes& PictureMask() const;
  // Chooses a picture as if picked in the list: its name goes into Edit2.
  void ChoosePicture(const Bytes& name);
  const ArtPreview& Preview() const { return *preview_; }
  // A pane on another page that shows the art too, while it is shown.
  void ShowArtIn(ArtPane* pane);

  void Edit2Change();
  void SpinEdit2Change();
  void Action1Execute();
  void Button2Click();
  void Button5Click();
  void CheckBox3Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Connect();
  // Image1 shows the source picture at its size.
  void ShowSourcePicture();
  void OptionChanged(const QString& key);
  // Asks for the art again when it is shown.
  void RefreshPreview();
  bool PreviewShown() const;
  // Shown here or on the other page.
  bool ArtWanted() const;
  // The generator a Work uses: the preview's seed while the art is shown.
  GlyphRandom WorkRandom() const;

  const GlyphTable& table_;
  GlyphRandom& random_;
  ShapesOf shapesOf_;
  PaneColours& colours_;
  SourcePicture picture_ = BlankPicture();
  // The window's table the art shown was made with.
  GlyphTable previewTable_;
  // The art last asked for follows every change since.
  bool previewCurrent_ = false;
  ArtPane* otherPane_ = nullptr;

  ByteEdit* Edit2;
  FileListBox* FileListBox1;
  SpinEdit* SpinEdit2;
  Panel* Panel6;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox3;
  QScrollArea* ScrollBox1;
  ImageView* Image1;
  ImageView* Image4;
  ArtPane* ArtPane4;  // fills Image4
  ArtPreview* preview_;
};

}  // namespace mozaikan
