// A pass over the whole art after the cell-by-cell choice: each cell's unit
// is changed for another while that brings the art, seen through a blur (as
// an eye sees it up close and from afar), nearer to the picture's tones. Ink
// that a unit spills over its cell's edge under the blur counts where it
// lands, so neighbours are weighed together: a thin line can be drawn by a
// stroke placed where it runs, and a flat area ends with the calmest units
// that keep its tone.
//
// The error of the art is e = art - target on the ink lattice; the figure is
// |Gn e|^2 wn + |Gf e|^2 wf for a near and a far Gaussian blur. Changing one
// cell's unit from a to b changes it by 2 <c, b - a> + <b - a, K (b - a)>
// with K = wn Gn'Gn + wf Gf'Gf and c = K e, both read on the cell's own
// points; a unit's K a on its cell is worked out once, so weighing a
// candidate costs one product of two lattices.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "table/unit_shapes.h"

namespace mozaikan {

struct RefinementSettings {
  float nearSigma = 2;  // the near blur, in lattice points (a quarter of a cell)
  float farSigma = 4;   // the far blur (half a cell)
  float nearWeight = 1;
  float farWeight = 1;
  int candidates = 400;  // units weighed for a cell: those nearest to its tone
  int sweeps = 3;        // passes over the art at most
  // The structure up close (see StructureTerm) beside the blurred
  // difference: its weight (0 leaves it out), and how many of the units
  // best by the difference alone it weighs for a cell.
  float structureWeight = 0;
  int structureCandidates = 16;
};

class Progress;
class StructureTerm;

class ArtRefiner {
 public:
  // The cell's wanted ink on the lattice, row by row.
  using Target = std::function<void(int64_t col, int64_t line, float* ink)>;

  ArtRefiner(const UnitShapes& shapes, const RefinementSettings& settings);

  // chosen: the unit of each of the cols x lines cells, row by row, changed
  // in place; a cell without a unit (-1) stays so. Works down the art in
  // bands of lines, each seen with enough lines around it that the blur
  // reaches no further.
  // A progress counts the lines done, and stops a cancelled pass at the next
  // band.
  void Refine(const Target& target, int64_t cols, int64_t lines, std::vector<int>& chosen,
              Progress* progress = nullptr) const;

 private:
  static constexpr int kL = UnitShapes::kLattice;
  static constexpr int kN = UnitShapes::kPoints;
  using Lattice = std::array<float, kN>;
  struct Band;

  // Adds K * field (w x h points, placed at x0, y0) to out (outW x outH).
  void AddBlurred(const float* field, int w, int h, float* out, int outW, int outH, int x0,
                  int y0) const;
  void RefineBand(Band& band, std::vector<int>& chosen, StructureTerm* structure) const;
  // The best unit for a cell where c is as given; its own unit when none is
  // better.
  int Better(const Lattice& c, float wanted, int unit) const;
  // The same with the structure weighed too, for the cell (col, line) of the
  // band.
  int BetterWithStructure(const Lattice& c, float wanted, int unit, const StructureTerm& structure,
                          int col, int line) const;
  // The first and the end of the units weighed for a cell of that tone, in
  // order_.
  std::pair<int, int> Nearest(float wanted) const;

  const UnitShapes& shapes_;
  RefinementSettings settings_;
  int radius_ = 0;
  std::vector<std::vector<float>> kernels_;  // along one side, centred
  std::vector<float> weights_;
  std::vector<Lattice> selfBlur_;  // each unit's K a on its own cell
  std::vector<float> energy_;      // each unit's <a, K a>
  std::vector<int> order_;         // units by mean ink
  std::vector<float> sortedMean_;
};

}  // namespace mozaikan
