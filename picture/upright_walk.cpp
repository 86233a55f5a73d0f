#include "picture/upright_walk.h"

#include <cstring>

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

void WalkUpright(const uint8_t* stored, ptrdiff_t line, int bytes, int w, int h, int orientation,
                 uint8_t* out, ptrdiff_t outLine) {
  const bool across = OrientationSwapsSides(orientation);
  const int outW = across ? h : w, outH = across ? w : h;
  const Walk walk = WalkFor(orientation, w, h);
  const ptrdiff_t stepX = walk.alongXx * bytes + walk.alongXy * line;
  for (int y = 0; y < outH; ++y) {
    const int sx = walk.originX + y * walk.alongYx, sy = walk.originY + y * walk.alongYy;
    const uint8_t* in = stored + sy * line + static_cast<ptrdiff_t>(sx) * bytes;
    uint8_t* row = out + y * outLine;
    for (int x = 0; x < outW; ++x, in += stepX, row += bytes) std::memcpy(row, in, bytes);
  }
}

}  // namespace mozaikan
