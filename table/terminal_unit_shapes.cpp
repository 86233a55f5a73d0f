#include "table/terminal_unit_shapes.h"

#include <algorithm>
#include <array>

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;
using Weights = std::array<std::array<float, kL>, kL>;  // [cell point][em point]

// Along one side: the share of each cell point that each em point covers
// (the em's points are even squares of ink; outside the em there is none).
Weights SideWeights(double start, double length) {
  Weights w{};
  for (int to = 0; to < kL; ++to) {
    const double lo = double(to) / kL, hi = double(to + 1) / kL;
    for (int from = 0; from < kL; ++from) {
      const double a = start + length * from / kL, b = start + length * (from + 1) / kL;
      const double overlap = std::min(hi, b) - std::max(lo, a);
      if (overlap > 0) w[to][from] = static_cast<float>(overlap * kL);
    }
  }
  return w;
}

}  // namespace

UnitShapes TerminalUnitShapes(const UnitShapes& em, const EmPlace& place) {
  const Weights across = SideWeights(place.left, place.width);
  const Weights down = SideWeights(place.top, place.height);
  UnitShapes shapes;
  shapes.units = em.units;
  shapes.rows = em.rows;
  shapes.ink.assign(em.ink.size(), 0.f);
  for (size_t u = 0; u < em.ink.size() / UnitShapes::kPoints; ++u) {
    const float* in = em.InkOf(u);
    float* out = shapes.ink.data() + u * UnitShapes::kPoints;
    for (int y = 0; y < kL; ++y)
      for (int x = 0; x < kL; ++x) {
        float sum = 0;
        for (int ey = 0; ey < kL; ++ey) {
          if (down[y][ey] == 0) continue;
          float row = 0;
          for (int ex = 0; ex < kL; ++ex) row += across[x][ex] * in[ey * kL + ex];
          sum += down[y][ey] * row;
        }
        out[y * kL + x] = std::min(1.f, sum);
      }
  }
  return shapes;
}

}  // namespace mozaikan
