// The floors of the shape chooser's costs pass over units a box at a time;
// every unit whose floor is below the best must still be visited, whatever
// the cell's spread and the ranges of the boxes around it.
#include "convert/unit_floors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace mozaikan {
namespace {

TEST(UnitFloors, VisitsEveryPlaceOfTheRunWhoseFloorIsBelowTheBest) {
  constexpr int kUnits = 1000;
  const UnitFloors::Weights weights = {64, 32, 64};
  std::mt19937 random(3);
  std::uniform_real_distribution<float> unit01(0, 1);
  const auto summary = [&] {
    const float mean = unit01(random);
    return UnitFloors::Summary{mean, mean + (unit01(random) - 0.5f) * 0.05f, 3 * unit01(random),
                               unit01(random) - 0.5f};
  };
  std::vector<UnitFloors::Summary> units(kUnits);
  for (auto& u : units) u = summary();
  std::sort(units.begin(), units.end(),
            [](const auto& a, const auto& b) { return a.mean < b.mean; });
  const UnitFloors floors(units, weights);
  for (int trial = 0; trial < 2000; ++trial) {
    // A cell like a unit or anywhere; a best from tight to loose.
    UnitFloors::Summary cell = summary();
    if (trial % 2) {
      cell = units[random() % kUnits];
      cell.root += (unit01(random) - 0.5f) * 0.01f;
    }
    const float best = std::pow(10.f, -3 + 3 * unit01(random));
    const int first = static_cast<int>(random() % kUnits);
    const int end = std::min(kUnits, first + 1 + static_cast<int>(random() % 400));
    std::vector<int> visits(kUnits);
    floors.ForEachBelow(cell, first, end, &best, [&](int place) {
      ASSERT_TRUE(place >= first && place < end) << place;
      ++visits[place];
    });
    for (int at = 0; at < kUnits; ++at) {
      ASSERT_LE(visits[at], 1) << "trial " << trial << " place " << at;
      const UnitFloors::Summary& u = units[at];
      const float dm = cell.mean - u.mean, ds = cell.seenMean - u.seenMean, dr = cell.root - u.root,
                  dl = cell.lean - u.lean;
      const float floor =
          weights.tone * dm * dm + weights.lean * dl * dl + weights.points * ds * ds + dr * dr;
      if (at >= first && at < end && floor < best * 0.99f - 1e-3f) {
        ASSERT_EQ(visits[at], 1) << "trial " << trial << " place " << at << " floor " << floor;
      }
    }
  }
}

}  // namespace
}  // namespace mozaikan
