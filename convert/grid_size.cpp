/*
 * Formats the grid's size for a block size, and adds the empty lines of a grid that has lines but
 * no columns.
 */
#include "convert/grid_size.h"

#include <string>

#include "art/text_pane.h"
#include "base/arith.h"

namespace mozaikan {

Bytes GridSizeText(int64_t width, int64_t height, int64_t n) {
  return std::to_string(IntDiv(width, n)) + "x" + std::to_string(IntDiv(height, n));
}

bool AddedGridWithoutCells(int64_t lines, int64_t cols, TextPane& pane) {
  if (lines > 0 && cols > 0) return false;
  if (lines > 0)
    for (int64_t j = 0; j < lines; ++j) pane.Add(Bytes());
  return true;
}

}  // namespace mozaikan
