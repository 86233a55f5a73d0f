// Page "Picture" (tab 画像): the character art of the text pane rendered as
// a picture on Image3 (画像化), zoomed in a fixed cycle (伸縮) and saved as a
// JPEG file named after the source picture (保存). With the check box
// CheckBox2 (カラー) checked, art that a Work made from a picture in this run
// is drawn in its cells' colours; the box is greyed for any other text. The
// box and the ground the art is drawn on are remembered options (page 設定
// shows them too).
//
// On request (全体, Ctrl+0) the picture is shown whole, fitted to the view;
// Ctrl++ and Ctrl+- show it twice as large or half as large as it is shown.
//
// The page holds the art image; the colours of the pane's art are the
// window's.
#pragma once

#include "output/art_image.h"
#include "widgets/window_page.h"

class QCheckBox;
class QScrollArea;

namespace mozaikan {

class ImageView;
class PaneColours;

class PicturePage : public WindowPage {
  Q_OBJECT

 public:
  PicturePage(QStackedWidget* notebook, const PageContext& shared, const PaneColours& colours);

  const ArtImage& Rendered() const { return rendered_; }

  void Button9Click();
  void Button12Click();
  void Button10Click();

 private:
  // Image3 shows the rendered raster at the zoom cycle's size and stretch.
  void ShowArtImage();
  void FitToView();
  // The shown size times by, stretched.
  void ScaleShown(double by);
  // CheckBox2 is greyed unless the pane holds art with colours.
  void showEvent(QShowEvent* event) override;
  // CheckBox2 keeps to the right end of Panel7, clear of its centred caption
  // at every width of the window; a fitted picture follows the view's size.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // How 画像化 draws the pane now.
  ArtLook Look() const;

  const PaneColours& colours_;
  ArtImage rendered_;
  bool fitted_ = false;
  QScrollArea* ScrollBox2;
  ImageView* Image3;
  QCheckBox* CheckBox2;
  QWidget* Panel7;
};

}  // namespace mozaikan
