// Page "Picture": the character art of the text pane rendered as a picture
// on Image3, zoomed in a fixed cycle and saved as a JPEG file named after the
// source picture in Edit2.
//
// The page holds the rendered picture; the controls and the text pane are
// the window's.
#pragma once

#include "output/picture.h"

class QWidget;

namespace mozaikan {

class ByteEdit;
class ImageView;
class TextPane;

class PicturePage {
 public:
  struct Controls {
    // The parent of the progress dialog of long work.
    QWidget* Window;
    ImageView* Image3;
    // The source picture's name field of page "Main".
    ByteEdit* Edit2;
  };

  PicturePage(const Controls& controls, TextPane& pane);

  const RenderedPicture& Rendered() const { return rendered_; }

  void Button9Click();
  void Button12Click();
  void Button10Click();

 private:
  // Image3 shows the rendered raster at the zoom cycle's size and stretch.
  void ShowRenderedPicture();

  Controls c_;
  TextPane& pane_;
  RenderedPicture rendered_;
};

}  // namespace mozaikan
