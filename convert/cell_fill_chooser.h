// Choosing a cell's unit together with two colours, its ink and its ground:
// the cell as drawn is the unit's coverage m (ink share of each lattice
// point) mixing the two, m * ink + (1 - m) * ground, in the screen's levels
// (sRGB): a terminal, like most text drawing, blends a unit's soft edges
// with the ground level by level, not in light. For every unit the two
// colours nearest the cell's pixels follow by least squares (their
// difference held back a little, as a terminal's drawing of a unit is never
// quite the lattice's); the unit whose mix comes nearest wins. The shape
// carries the cell's detail, the colours its tone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "convert/lattice_blur.h"
#include "table/unit_shapes.h"

namespace mozaikan {

// A cell's pixels on the unit lattice, each channel in sRGB levels (0 to 1).
struct CellLight {
  std::array<std::array<float, UnitShapes::kPoints>, 3> channel{};  // red, green, blue
};

// What a cell is drawn with: the unit (-1 when there are no units) and its
// two colours, each packed 0x00BBGGRR in 8-bit sRGB.
struct CellFill {
  int unit = -1;
  int32_t ink = 0;
  int32_t ground = 0;
};

class CellFillChooser {
 public:
  // Units without a whole lattice take no part.
  explicit CellFillChooser(const UnitShapes& shapes);

  bool Empty() const { return units_.empty(); }
  // The unit whose mix in its colours is nearest to the cell (least squared
  // difference, the channels weighed as the eye weighs them; colours kept
  // within what a screen shows); ties go to the unit first in the table.
  CellFill Choose(const CellLight& cell) const;
  // What Choose weighs for one unit: the squared difference of the cell and
  // the unit drawn in its best colours (infinite for a unit without a part).
  float ErrorOf(const CellLight& cell, int unit) const;
  const Bytes& Unit(int unit) const { return shapes_.units[unit]; }

 private:
  static constexpr int kN = UnitShapes::kPoints;
  using Lattice = LatticeBlur::Lattice;
  // A unit's coverage as the fit sees it: its mean, and the rest about the
  // mean scaled to length 1 (zero for a unit of even coverage) with the
  // length it had.
  struct Shape {
    int unit = 0;
    float mean = 0;
    float spread = 0;
    Lattice direction{};
  };

  // The cell as the fit sees it: each channel blurred, as its mean and the
  // rest about the mean, with the rest's sum of squares.
  struct Seen {
    Lattice rest[3];
    float mean[3];
    float squares[3];
    float total;  // the squares weighed: the error of an even fill
  };

  Seen See(const CellLight& cell) const;
  // The error of the shape (or of the even unit: direction null) in its best
  // colours, and the colours (levels, 0 to 1).
  static float Fit(const Seen& seen, float unitMean, float spread, const float* direction,
                   float ink[3], float ground[3]);

  // The bound's coarse view of a shape: its parts along the lattice's
  // smoothest cosine patterns (the blur leaves little of the rest), and the
  // length of the rest.
  static constexpr int kCoarse = 8;
  static_assert(kCoarse % 4 == 0, "whole vectors of four");
  struct Coarse {
    float parts[kCoarse];
    float rest;
  };
  Coarse CoarseOf(const float* direction) const;

  const UnitShapes& shapes_;
  LatticeBlur blur_;
  std::array<Lattice, kCoarse> patterns_{};  // orthonormal
  std::vector<Shape> units_;                 // units with some spread, in table order
  std::vector<Coarse> coarse_;               // of each of units_
  std::vector<int> placeOf_;                 // each unit's place in units_, or -1
  int even_ = -1;                            // the first unit of even coverage
  float evenMean_ = 0;
};

}  // namespace mozaikan
