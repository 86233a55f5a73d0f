// Units as a terminal draws them: the em square lands in its place in the
// pair of cells, its ink kept (shrunk with it), and outside it is ground.
#include <gtest/gtest.h>

#include <numeric>

#include "table/terminal_unit_shapes.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;
constexpr int kN = UnitShapes::kPoints;

TEST(TerminalUnitShapes, TheEmLandsInItsPlaceWithItsInk) {
  UnitShapes em;
  em.units = {"\x88\x9f", "\x88\xa0"};
  em.rows = {0, 1};
  em.ink.assign(2 * kN, 0.f);
  std::fill(em.ink.begin(), em.ink.begin() + kN, 1.f);   // inked all over
  for (int y = 0; y < kL; ++y) em.ink[kN + y * kL] = 1;  // the em's left column

  // The em in the lower right quarter of the cells.
  const UnitShapes shapes = TerminalUnitShapes(em, EmPlace{0.5, 0.5, 0.5, 0.5});
  EXPECT_EQ(shapes.units, em.units);
  EXPECT_EQ(shapes.rows, em.rows);
  ASSERT_EQ(shapes.ink.size(), em.ink.size());
  for (int y = 0; y < kL; ++y)
    for (int x = 0; x < kL; ++x) {
      const bool inside = x >= kL / 2 && y >= kL / 2;
      EXPECT_FLOAT_EQ(shapes.InkOf(0)[y * kL + x], inside ? 1.f : 0.f) << x << "," << y;
      // The column an eighth of the em wide covers half of a point.
      EXPECT_FLOAT_EQ(shapes.InkOf(1)[y * kL + x], inside && x == kL / 2 ? 0.5f : 0.f);
    }

  // As measured: the ink shrinks with the em, the last sliver is ground.
  const UnitShapes terminal = TerminalUnitShapes(em);
  const float* full = terminal.InkOf(0);
  const EmPlace place;
  EXPECT_NEAR(std::accumulate(full, full + kN, 0.f) / kN, place.width * place.height, 1e-5);
  for (int y = 0; y < kL; ++y) EXPECT_EQ(full[y * kL + kL - 1], 0.f);
}

}  // namespace
}  // namespace mozaikan
