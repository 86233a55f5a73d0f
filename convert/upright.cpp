#include "convert/upright.h"

#include <cstring>

#include "convert/picture_limits.h"

namespace mozaikan {
namespace {

// Where pixel (x, y) of the upright picture comes from in the stored one:
// (sx, sy) = origin + x * alongX + y * alongY.
struct Walk {
  int originX, originY;
  int alongXx, alongXy;  // a step to the right in the upright picture
  int alongYx, alongYy;  // a step down
};

Walk WalkFor(int orientation, int w, int h) {
  switch (orientation) {
    case 2:
      return {w - 1, 0, -1, 0, 0, 1};
    case 3:
      return {w - 1, h - 1, -1, 0, 0, -1};
    case 4:
      return {0, h - 1, 1, 0, 0, -1};
    case 5:
      return {0, 0, 0, 1, 1, 0};
    case 6:
      return {0, h - 1, 0, -1, 1, 0};
    case 7:
      return {w - 1, h - 1, 0, -1, -1, 0};
    default:
      return {w - 1, 0, 0, 1, -1, 0};  // 8
  }
}

}  // namespace

QImage TurnUpright(const QImage& picture, int orientation) {
  if (orientation < 2 || orientation > 8 || picture.isNull()) return picture;
  const int w = picture.width(), h = picture.height();
  const bool across = orientation >= 5;  // width and height swap places
  QImage upright(across ? h : w, across ? w : h, picture.format());
  if (upright.isNull()) throw PictureMemoryError(upright.width(), upright.height());
  if (picture.format() == QImage::Format_Indexed8) upright.setColorTable(picture.colorTable());

  const Walk walk = WalkFor(orientation, w, h);
  const ptrdiff_t bytes = picture.depth() / 8, line = picture.bytesPerLine();
  const ptrdiff_t stepX = walk.alongXx * bytes + walk.alongXy * line;
  const uchar* const stored = picture.constBits();
  for (int y = 0; y < upright.height(); ++y) {
    const int sx = walk.originX + y * walk.alongYx, sy = walk.originY + y * walk.alongYy;
    const uchar* in = stored + sy * line + sx * bytes;
    uchar* out = upright.scanLine(y);
    for (int x = 0; x < upright.width(); ++x, in += stepX, out += bytes)
      std::memcpy(out, in, bytes);
  }
  return upright;
}

}  // namespace mozaikan
