// A picture's brightness where the conversion by shape looks at it: each cell
// of n x n pixels as side x side samples, side = min(n, the lattice's side).
// A block of at least the lattice's side averages its pixels onto the
// lattice's points; a smaller one keeps its pixels. Read once, row by row,
// the samples give the picture's histogram and then every cell's lattice of
// ink, at most one byte a pixel.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "table/unit_shapes.h"
#include "tone/tone_curve.h"

namespace mozaikan {

class CellSamples {
 public:
  CellSamples(int64_t cols, int64_t lines, int n);

  // Row y of the cells' pixels (0 to lines * n - 1, in order) as brightness,
  // cols * n of them.
  void AddRow(int64_t y, const uint16_t* brightness);

  ToneHistogram Histogram() const;

  // The cell's ink on the lattice, row by row: each point takes the ink of
  // its sample's brightness; a block smaller than the lattice spreads each
  // pixel over the points it covers.
  void Lattice(int64_t col, int64_t line, const std::array<float, 256>& inkOf, float* ink) const;

 private:
  int64_t cols_;
  int n_, side_;
  std::vector<int> sampleOf_;   // the sample of each pixel offset of a block
  std::vector<int> perSample_;  // pixel offsets in each sample, one side
  // The sample of each lattice point, one side.
  std::array<int, UnitShapes::kLattice> sampleOfPoint_{};
  // The line of cells being read. A sample sums at most (n / 8 + 1)^2
  // brightnesses, and n^2 is at most a picture's pixels (2^27): 32 bits hold
  // that.
  std::vector<uint32_t> sums_;
  std::vector<uint8_t> samples_;  // cols * side x lines * side, row by row
};

}  // namespace mozaikan
