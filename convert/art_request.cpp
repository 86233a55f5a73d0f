#include "convert/art_request.h"

namespace mozaikan {

int32_t BlockSizeForColumns(int64_t width, int32_t columns) {
  if (width <= 0 || columns <= 0) return 1;
  return static_cast<int32_t>(width / (int64_t{columns} + 1) + 1);
}

int32_t ArtRequest::BlockSizeFor(int64_t width) const {
  return columns > 0 ? BlockSizeForColumns(width, columns) : blockSize;
}

}  // namespace mozaikan
