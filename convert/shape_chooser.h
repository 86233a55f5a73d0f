// Choosing a unit for a cell by the shape of its ink: the cell's pixels and
// every unit's drawing are compared as ink on the same small lattice, through
// a blur (as an eye sees them, so that a busy glyph gains nothing from
// matching single pixels), among the units of nearly the cell's tone.
#pragma once

#include <array>
#include <vector>

#include "base/bytes.h"
#include "convert/lattice_blur.h"
#include "convert/unit_floors.h"
#include "table/unit_shapes.h"

namespace mozaikan {

struct GlyphTable;

class ShapeChooser {
 public:
  using Lattice = std::array<float, UnitShapes::kPoints>;

  ShapeChooser(const UnitShapes& shapes, const GlyphTable& table);

  bool Empty() const { return order_.empty(); }
  // The ink of a brightness (0 to 255): the brightness, on a gentle curve,
  // picks a point between the table's rows as the tone method's row does, and
  // the mean ink of the units there is the cell's ink.
  float InkOfBrightness(int brightness) const { return inkOfBrightness_[brightness]; }
  // The same for light ink on a dark ground: the brighter a cell, the more
  // ink, on a curve nearer linear light.
  float InkOnDarkOfBrightness(int brightness) const { return inkOnDarkOfBrightness_[brightness]; }
  // Units weighed for one cell: those nearest to its tone.
  static constexpr int kNearestByTone = 400;

  // The unit of least Cost, ties to the table's order, among the
  // kNearestByTone units nearest to the cell's tone (SeenMean): a run of the
  // units sorted by mean ink and then table order, where of two units as far
  // from the cell's tone the one with less ink is taken. -1 when there are no
  // units. A hint (a unit likely to be near, such as the neighbour's) only
  // makes the search faster.
  int Choose(const Lattice& cell, float offset, int hint = -1) const {
    return Choose(See(cell), offset, hint);
  }
  // The three sums Choose takes of a cell with the tone carried to it: of
  // its blurred lattice (the tone added to every point), of that lattice's
  // left half less its right, and the tone plus its mean ink, each summed
  // point after point.
  struct Sums {
    float seen, lean, ink;
  };
  // What Choose needs of a cell that does not depend on the tone carried to
  // it: its lattice, that lattice as the eye sees it, and the latter's mean
  // and root of its sum of squares about the mean; and its sums where no tone
  // is carried to it (the tone +0), as most cells are. Made ahead, on any
  // thread.
  struct SeenCell {
    Lattice ink, blurred;
    double mean, root;
    Sums atZero;
    // The lattice is that of the cell before it (in a line: on its left).
    bool likeBefore;
  };
  SeenCell See(const Lattice& cell) const;
  // The same for `count` cells in a row whose lattices (ink) are set, at
  // once and faster: a cell like the one before it is copied, and the sums
  // are taken side by side.
  void See(SeenCell* cells, int64_t count) const;
  // The same; where inkMean is given, it takes the cell's mean ink with the
  // offset, summed point by point onto the offset (the tone the unit chosen
  // misses is measured from it).
  int Choose(const SeenCell& cell, float offset, int hint = -1, float* inkMean = nullptr) const;
  // The cell's mean ink as Choose sees it: blurred, `offset` added to every
  // point (the tone carried from cells before).
  float SeenMean(const Lattice& cell, float offset) const;
  // What Choose weighs for one unit: the tone and shape difference of the
  // cell (with `offset`) and the unit, as the eye sees them, and that of
  // the tones of their left and right halves.
  float Cost(const Lattice& cell, float offset, int unit) const;
  float MeanInk(int unit) const { return mean_[unit]; }
  const Bytes& Unit(int unit) const { return shapes_.units[unit]; }

 private:
  // Each 2 x 2 block of lattice points as its mean: a coarse lattice whose
  // distance bounds the full one from below.
  static constexpr int kCoarse = UnitShapes::kPoints / 4;
  using Coarse = std::array<float, kCoarse>;

  Lattice Blur(const float* ink) const;
  // A cell's sums with that tone carried to it, and the blurred lattice
  // with the tone added.
  static Sums SumsOf(const SeenCell& cell, float offset, Lattice& seen);
  // Those of four cells with no tone carried to them, side by side.
  static void SumsAtZero(const SeenCell* const cells[4], Sums sums[4]);
  // The cell as Choose compares it: blurred, `offset` added, and its mean.
  Lattice Seen(const Lattice& cell, float offset, float* mean) const;
  static Coarse CoarseOf(const Lattice& fine);
  // How much more ink a lattice has in its left half than in its right.
  static float LeanOf(const Lattice& lattice);
  // What a cell and a unit that lean differently cost beyond their tone.
  static float LeanCost(float cellLean, float unitLean);
  // A lattice's mean and the root of its sum of squares about the mean.
  struct Spread {
    double mean, root;
  };
  static Spread SpreadOf(const Lattice& lattice);
  static float SpreadBound(const Spread& a, const Spread& b);
  // Where the units nearest to a tone lie in the order: the first place at
  // or above the tone, and the first of the run of kNearestByTone.
  void RunOf(float mean, int* place, int* first) const;
  int PlaceOf(float mean, int low, int high) const;
  int RunStart(float mean, int low, int high) const;

  const UnitShapes& shapes_;
  LatticeBlur blur_;
  std::vector<float> mean_;  // each unit's mean ink
  std::vector<int> order_;   // units by mean ink, then table order
  std::vector<float> sortedMean_;
  std::vector<Lattice> sortedBlurred_;  // each unit's ink as the eye sees it, in that order
  std::vector<int> placeOf_;            // each unit's place in the order
  std::vector<Coarse> sortedCoarse_;
  std::vector<Spread> sortedSpread_;
  std::vector<float> sortedLean_;
  UnitFloors floors_;
  // Tones evenly spaced from the least mean ink to the most, and for each
  // its place and run start, which bracket those of the tones between.
  static constexpr int kToneEdges = 1024;
  std::vector<float> toneEdge_;
  std::vector<int> placeAtEdge_, startAtEdge_;
  std::array<float, 256> inkOfBrightness_{};
  std::array<float, 256> inkOnDarkOfBrightness_{};
};

}  // namespace mozaikan
