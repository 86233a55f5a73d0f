#include "convert/grid_size.h"

#include <string>

#include "base/arith.h"

namespace mozaikan {

Bytes GridSizeText(int64_t width, int64_t height, int64_t n) {
  return std::to_string(IntDiv(width, n)) + "x" + std::to_string(IntDiv(height, n));
}

}  // namespace mozaikan
