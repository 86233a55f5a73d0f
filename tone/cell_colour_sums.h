// The colour of each cell of character art: the mean of its pixels, averaged
// in linear light (as the eye mixes them from afar), taken back to 8-bit sRGB.
#pragma once

#include <cstdint>
#include <vector>

#include "art/cell_colours.h"

namespace mozaikan {

// An sRGB channel (0 to 255) in linear light, in steps of 1 / 65535 (the
// sums are taken in whole steps), and back from linear light (0 to 1),
// rounded.
double LinearOfSrgb(uint8_t value);
uint8_t SrgbOfLinear(double linear);

// Gathers the mean colours of n x n cells from rows of 24-bit pixels (red,
// green, blue bytes) handed in from the top down: width div n cells a row,
// height div n rows; the pixels right of and below the grid are not used.
class CellColourSums {
 public:
  CellColourSums(int width, int height, int n);
  // Row y of the picture, width pixels. Rows come in increasing order; a row
  // given again, or one below the grid, changes nothing.
  void AddRow(int y, const uint8_t* rgb);
  // The colours of the rows of cells complete so far; the others are black.
  const CellColours& Colours() const { return colours_; }

 private:
  void FinishCellRow(int row);

  int n_ = 0;
  int nextRow_ = 0;
  int usedRows_ = 0;
  // Red, green and blue of each cell of the current row, in steps of linear
  // light.
  std::vector<uint64_t> sums_;
  CellColours colours_;
};

}  // namespace mozaikan
