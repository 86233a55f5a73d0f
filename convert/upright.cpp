#include "convert/upright.h"

#include <cstring>

#include "convert/picture_limits.h"

namespace mozaikan {

QImage TurnUpright(const QImage& picture, int orientation) {
  if (orientation < 2 || orientation > 8 || picture.isNull()) return picture;
  const int w = picture.width(), h = picture.height();
  const bool across = orientation >= 5;  // width and height swap places
  QImage upright(across ? h : w, across ? w : h, picture.format());
  if (upright.isNull()) throw PictureMemoryError(upright.width(), upright.height());
  if (picture.format() == QImage::Format_Indexed8) upright.setColorTable(picture.colorTable());
  const size_t bytes = static_cast<size_t>(picture.depth() / 8);
  for (int y = 0; y < upright.height(); ++y) {
    uchar* out = upright.scanLine(y);
    for (int x = 0; x < upright.width(); ++x, out += bytes) {
      int sx = x, sy = y;
      switch (orientation) {
        case 2: sx = w - 1 - x; break;
        case 3: sx = w - 1 - x, sy = h - 1 - y; break;
        case 4: sy = h - 1 - y; break;
        case 5: sx = y, sy = x; break;
        case 6: sx = y, sy = h - 1 - x; break;
        case 7: sx = w - 1 - y, sy = h - 1 - x; break;
        case 8: sx = w - 1 - y, sy = x; break;
      }
      std::memcpy(out, picture.constScanLine(sy) + bytes * static_cast<size_t>(sx), bytes);
    }
  }
  return upright;
}

}  // namespace mozaikan
