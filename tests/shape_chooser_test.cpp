// The shape chooser passes over units by lower bounds of their cost; what it
// picks must still be the unit of least cost, ties to the table's order.
#include "convert/shape_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "table/glyph_table.h"
#include "table/unit_shapes.h"

namespace mozaikan {
namespace {

constexpr int kN = UnitShapes::kPoints;

// Units of random strokes over a few tones, some drawn twice so that ties
// occur, and cells near them or anywhere.
TEST(ShapeChooser, PicksTheUnitOfLeastCostAsIfEveryCostWereSummed) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit01(0, 1);
  GlyphTable table;
  table.MaxRow = 3;
  UnitShapes shapes;
  for (int u = 0; u < 120; ++u) {
    const int row = u % 4;
    shapes.units.push_back(Bytes{static_cast<char>(0x81), static_cast<char>(0x40 + u)});
    shapes.rows.push_back(row);
    if (u % 10 == 9) {  // a copy of the unit before
      shapes.ink.insert(shapes.ink.end(), shapes.ink.end() - kN, shapes.ink.end());
      continue;
    }
    for (int i = 0; i < kN; ++i) shapes.ink.push_back(unit01(random) < 0.25f * row ? 1.f : 0.f);
  }
  const ShapeChooser chooser(shapes, table);
  for (int trial = 0; trial < 400; ++trial) {
    ShapeChooser::Lattice cell;
    const int like = trial % 120;
    for (int i = 0; i < kN; ++i)
      cell[i] = trial % 3
                    ? std::clamp(shapes.InkOf(like)[i] + (unit01(random) - 0.5f) * 0.4f, 0.f, 1.f)
                    : unit01(random);
    const float offset = trial % 2 ? (unit01(random) - 0.5f) * 0.5f : 0.f;
    int least = 0;
    for (int u = 1; u < 120; ++u)
      if (chooser.Cost(cell, offset, u) < chooser.Cost(cell, offset, least)) least = u;
    ASSERT_EQ(chooser.Choose(cell, offset), least) << "trial " << trial;
  }
}

}  // namespace
}  // namespace mozaikan
