// The shape chooser passes over units by lower bounds of their cost; what it
// picks must still be the unit of least cost, ties to the table's order,
// whatever unit it is given to start from.
#include "convert/shape_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "table/glyph_table.h"
#include "table/unit_shapes.h"

namespace mozaikan {
namespace {

constexpr int kN = UnitShapes::kPoints;

// Units of random strokes, unit u inking each point with the chance
// chanceOf(u), every tenth a copy of the one before so that ties occur; u's
// table row is u mod rows.
UnitShapes RandomUnits(int count, int rows, const std::function<float(int)>& chanceOf,
                       std::mt19937& random) {
  std::uniform_real_distribution<float> unit01(0, 1);
  UnitShapes shapes;
  for (int u = 0; u < count; ++u) {
    shapes.units.push_back(
        Bytes{static_cast<char>(0x81 + u / 188), static_cast<char>(0x40 + u % 188)});
    shapes.rows.push_back(u % rows);
    if (u % 10 == 9) {  // a copy of the unit before
      shapes.ink.insert(shapes.ink.end(), shapes.ink.end() - kN, shapes.ink.end());
      continue;
    }
    const float chance = chanceOf(u);
    for (int i = 0; i < kN; ++i) shapes.ink.push_back(unit01(random) < chance ? 1.f : 0.f);
  }
  return shapes;
}

// 120 units of random strokes over four tones, on four rows of the table,
// and their chooser.
struct FourTones {
  explicit FourTones(std::mt19937& random)
      : table([] {
          GlyphTable rows;
          rows.MaxRow = 3;
          return rows;
        }()),
        shapes(RandomUnits(
            120, 4, [](int u) { return 0.25f * (u % 4); }, random)),
        chooser(shapes, table) {}
  GlyphTable table;
  UnitShapes shapes;
  ShapeChooser chooser;
};

// Units of random strokes over a few tones, some drawn twice so that ties
// occur, and cells near them or anywhere.
TEST(ShapeChooser, PicksTheUnitOfLeastCostAsIfEveryCostWereSummed) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit01(0, 1);
  const FourTones units(random);
  const UnitShapes& shapes = units.shapes;
  const ShapeChooser& chooser = units.chooser;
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
    // A hint, near or anywhere in the table, changes nothing.
    const int hint = trial % 4 ? (like + trial) % 120 : least;
    ASSERT_EQ(chooser.Choose(cell, offset, hint), least) << "trial " << trial << " hint " << hint;
  }
}

// Cells seen many at once (some like the one before them) are seen as one
// at a time; and where no tone is carried to a cell, the sums made ahead
// give the choice and mean ink that summing them anew gives (a tone of -0
// sums them anew, to the same values).
TEST(ShapeChooser, CellsSeenAheadAreChosenAsIfSeenAnew) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> unit01(0, 1);
  const FourTones units(random);
  const ShapeChooser& chooser = units.chooser;
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (const int count : {1, 3, 4, 7, 40}) {
    std::vector<ShapeChooser::Lattice> cells(static_cast<size_t>(count));
    for (int c = 0; c < count; ++c) {
      if (c > 0 && random() % 3 == 0) {
        cells[c] = cells[c - 1];
        continue;
      }
      for (float& v : cells[c]) v = random() % 2 ? unit01(random) : std::round(unit01(random));
    }
    std::vector<ShapeChooser::SeenCell> seen(static_cast<size_t>(count));
    for (int c = 0; c < count; ++c) seen[c].ink = cells[c];
    chooser.See(seen.data(), count);
    for (int c = 0; c < count; ++c) {
      SCOPED_TRACE(testing::Message() << count << " cells, cell " << c);
      const ShapeChooser::SeenCell alone = chooser.See(cells[c]);
      EXPECT_EQ(seen[c].likeBefore, c > 0 && cells[c] == cells[c - 1]);
      EXPECT_TRUE(same(seen[c].ink, alone.ink) && same(seen[c].blurred, alone.blurred) &&
                  same(seen[c].mean, alone.mean) && same(seen[c].root, alone.root));
      float ahead = 0, anew = 0;
      EXPECT_EQ(chooser.Choose(seen[c], 0.0f, -1, &ahead),
                chooser.Choose(seen[c], -0.0f, -1, &anew));
      EXPECT_TRUE(same(ahead, anew)) << ahead << " " << anew;
      EXPECT_TRUE(same(seen[c].atZero.seen, alone.atZero.seen) &&
                  same(seen[c].atZero.lean, alone.atZero.lean));
    }
  }
}

// The places in `order` (units by mean ink, then table order) of the units
// nearest to a tone, found one at a time: starting between the units below
// the tone and those at or above it, the nearer neighbour is taken next, the
// one below on a tie. They are a run: the first place and one past the last.
std::pair<int, int> NearestInTone(const ShapeChooser& chooser, const std::vector<int>& order,
                                  float tone) {
  const int count = static_cast<int>(order.size());
  int below = 0;
  while (below < count && chooser.MeanInk(order[below]) < tone) ++below;
  int above = below;
  while (above - below < std::min(count, ShapeChooser::kNearestByTone)) {
    const bool takeBelow =
        below > 0 && (above == count || tone - chooser.MeanInk(order[below - 1]) <=
                                            chooser.MeanInk(order[above]) - tone);
    takeBelow ? --below : ++above;
  }
  return {below, above};
}

// Past kNearestByTone units the chooser weighs a run of the units sorted by
// tone, found by bisection; what it picks is the least cost of the nearest in
// tone summed one by one, ties to the table's order. The units are all of
// nearly one tone, so that shape outweighs tone. Half the cells are random
// strokes or near a unit; the others are copies of the unit at one end of the
// nearest or just past it, which wins when it is among them, some at a tone
// exactly between two units'.
TEST(ShapeChooser, PicksTheLeastCostAmongTheUnitsNearestInTone) {
  constexpr int kUnits = 1500;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit01(0, 1);
  GlyphTable table;
  table.MaxRow = 9;
  const UnitShapes shapes = RandomUnits(
      kUnits, 10, [](int u) { return 0.45f + 0.1f * static_cast<float>(u % 97) / 97; }, random);
  const ShapeChooser chooser(shapes, table);
  std::vector<int> order(kUnits);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return chooser.MeanInk(a) < chooser.MeanInk(b); });
  const auto meanAt = [&](int place) { return chooser.MeanInk(order[place]); };
  for (int trial = 0; trial < 2000; ++trial) {
    ShapeChooser::Lattice cell;
    float offset = 0;
    if (trial % 2 == 0) {
      const float* like = shapes.InkOf(random() % kUnits);
      const float chance = 0.3f + 0.4f * unit01(random);
      for (int i = 0; i < kN; ++i)
        cell[i] = trial % 4 ? std::clamp(like[i] + (unit01(random) - 0.5f) * 0.4f, 0.f, 1.f)
                            : (unit01(random) < chance ? 1.f : 0.f);
      offset = (unit01(random) - 0.5f) * 0.1f;
    } else {
      const int from = static_cast<int>(random() % (kUnits - 1));
      const float tone = trial % 4 == 1 ? (meanAt(from) + meanAt(from + 1)) / 2
                                        : meanAt(from) + (unit01(random) - 0.5f) * 0.02f;
      const auto [first, end] = NearestInTone(chooser, order, tone);
      const int ends[] = {first, end - 1, first - 1, end};
      const int place = ends[(trial / 4) % 4];
      if (place < 0 || place >= kUnits) continue;
      std::copy_n(shapes.InkOf(order[place]), kN, cell.begin());
      offset = tone - chooser.SeenMean(cell, 0);
      for (int step = 0; step < 8 && chooser.SeenMean(cell, offset) != tone; ++step)
        offset += tone - chooser.SeenMean(cell, offset);
    }
    const auto [first, end] = NearestInTone(chooser, order, chooser.SeenMean(cell, offset));
    int least = -1;
    float leastCost = 0;
    for (int at = first; at < end; ++at) {
      const int u = order[at];
      const float cost = chooser.Cost(cell, offset, u);
      if (least < 0 || cost < leastCost || (cost == leastCost && u < least)) {
        least = u;
        leastCost = cost;
      }
    }
    ASSERT_EQ(chooser.Choose(cell, offset), least) << "trial " << trial;
  }
}

}  // namespace
}  // namespace mozaikan
