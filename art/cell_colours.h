// The colour of each cell of character art, row by row: what a conversion
// gathers from its picture (tone/cell_colour_sums.h) and what the art is drawn
// and written in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mozaikan {

// Colours of a grid of cells, row by row, packed 0x00BBGGRR.
struct CellColours {
  int cols = 0;
  int rows = 0;
  std::vector<int32_t> colours;
  // With two colours a cell, each cell's ground, row by row as colours;
  // empty when the cells lie on the art's ground.
  std::vector<int32_t> grounds{};

  bool Empty() const { return colours.empty(); }
  // The colour of the cell, or fallback outside the grid or past the colours
  // gathered (a conversion cancelled half way gathers fewer).
  int32_t At(int row, int col, int32_t fallback) const {
    if (row < 0 || col < 0 || row >= rows || col >= cols) return fallback;
    const size_t at = static_cast<size_t>(row) * static_cast<size_t>(cols) + col;
    return at < colours.size() ? colours[at] : fallback;
  }
};

}  // namespace mozaikan
