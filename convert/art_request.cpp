/*
 * Picks a picture's block size from a fixed size or from column and line bounds, taking the larger
 * size when both bounds are set.
 */
#include "convert/art_request.h"

#include <algorithm>

namespace mozaikan {

int32_t BlockSizeForColumns(int64_t width, int32_t columns) {
  if (width <= 0 || columns <= 0) return 1;
  // For example, width 100 and 10 columns gives 100 / 11 + 1 = 10, and 100 / 10 is exactly 10
  // columns.
  return static_cast<int32_t>(width / (int64_t{columns} + 1) + 1);
}

int32_t ArtRequest::BlockSizeFor(int64_t width, int64_t height) const {
  if (columns <= 0 && lines <= 0) return blockSize;
  const int32_t across = columns > 0 ? BlockSizeForColumns(width, columns) : 1;
  const int32_t down = lines > 0 ? BlockSizeForColumns(height, lines) : 1;
  // The larger block size keeps both the column bound and the line bound.
  return std::max(across, down);
}

}  // namespace mozaikan
