// Page "Picture" (tab 画像): the character art of the text pane rendered as
// a picture on Image3 (画像化), zoomed in a fixed cycle (伸縮) and saved as a
// JPEG file named after the source picture (保存).
//
// The page holds the rendered picture.
#pragma once

#include "base/gui/window_page.h"
#include "output/picture.h"

namespace mozaikan {

class ImageView;

class PicturePage : public WindowPage {
  Q_OBJECT

 public:
  PicturePage(QStackedWidget* notebook, const PageContext& shared);

  const RenderedPicture& Rendered() const { return rendered_; }

  void Button9Click();
  void Button12Click();
  void Button10Click();

 private:
  // Image3 shows the rendered raster at the zoom cycle's size and stretch.
  void ShowRenderedPicture();

  RenderedPicture rendered_;
  ImageView* Image3;
};

}  // namespace mozaikan
