// What page Ascii変換 shows before a picture is chosen: the mask of its
// picture list, and the picture view's size.
#pragma once

#include "picture/source_picture.h"

namespace mozaikan {

// The mask of the picture list; the Work command ignores a name equal to it.
inline constexpr char kPictureMask[] = "*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff;*.webp";

// The picture view's size before any picture is loaded.
constexpr int kBlankViewWidth = 169;
constexpr int kBlankViewHeight = 161;

// The empty picture view: 169 x 161, nothing to show, not a raster.
inline SourcePicture BlankPicture() {
  SourcePicture picture;
  picture.Width = kBlankViewWidth;
  picture.Height = kBlankViewHeight;
  return picture;
}

}  // namespace mozaikan
