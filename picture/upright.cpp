/*
 * Turns a QImage upright by allocating a copy, with its sides swapped for orientations 5 to 8, and
 * letting WalkUpright copy the pixels byte by byte. Indexed pictures also get the source's colour
 * table, because only their indices are copied.
 */
#include "picture/upright.h"

#include "picture/picture_limits.h"
#include "picture/upright_walk.h"

namespace mozaikan {
QImage TurnUpright(const QImage& picture, int orientation) {
  if (orientation < 2 || orientation > 8 || picture.isNull()) return picture;
  const int w = picture.width(), h = picture.height();
  const bool across = OrientationSwapsSides(orientation);
  QImage upright(across ? h : w, across ? w : h, picture.format());
  if (upright.isNull()) throw PictureMemoryError(upright.width(), upright.height());
  if (picture.format() == QImage::Format_Indexed8) upright.setColorTable(picture.colorTable());

  WalkUpright(picture.constBits(), picture.bytesPerLine(), picture.depth() / 8, w, h, orientation,
              upright.bits(), upright.bytesPerLine());
  return upright;
}

}  // namespace mozaikan
