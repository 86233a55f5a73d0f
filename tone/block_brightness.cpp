// The mean brightness of a block of a raster; apart from tone.cpp, whose
// arithmetic needs no raster (and so no toolkit).
#include "base/arith.h"
#include "picture/raster.h"
#include "tone/tone.h"

namespace mozaikan {

int32_t BlockBrightness(const Raster& raster, int x1, int x2, int y1, int y2) {
  int64_t sum = 0, count = 0;
  for (int x = x1; x <= x2; ++x)
    for (int y = y1; y <= y2; ++y) {
      sum += Brightness(raster.Pixel(x, y));
      ++count;
    }
  return static_cast<int32_t>(IntDiv(sum, count));
}

}  // namespace mozaikan
