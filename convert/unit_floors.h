// Floors of the shape chooser's costs, taken for many units at once: each
// unit summed up by four numbers (its mean ink, the mean and spread of its
// blurred lattice, its lean), from which a lower bound of its cost with any
// cell follows. The units lie in slabs of places next in tone; within a
// slab, in order of spread, in boxes of a few, so that one floor of a box's
// ranges passes over all of its units at once, and a walk from the cell's
// spread outwards stops where the spread alone rules out the boxes beyond.
#pragma once

#include <algorithm>
#include <vector>

#include "convert/float4.h"

namespace mozaikan {

class UnitFloors {
 public:
  // What a cost's floor is taken from, of a cell or of a unit.
  struct Summary {
    float mean;      // mean ink, as the tone term weighs it
    float seenMean;  // the blurred lattice's mean
    float root;      // the root of its sum of squares about that mean
    float lean;      // its lean, as the lean term weighs it
  };
  // The weights of the tone and lean terms, and the points of a lattice.
  struct Weights {
    float tone, lean, points;
  };

  UnitFloors() = default;
  // The units' summaries in the chooser's order (by mean ink).
  UnitFloors(const std::vector<Summary>& units, Weights weights);

  // Calls visit(place) for the places in [first, end) whose floor with
  // `cell` is not above *best, read anew as visit lowers it; others may be
  // visited too, none twice.
  template <class Visit>
  void ForEachBelow(const Summary& cell, int first, int end, const float* best,
                    Visit&& visit) const;

 private:
  static constexpr int kSlab = 128, kBox = 8;

  static Float4 Splat(float v) { return Float4{v, v, v, v}; }
  static float Splat4(float v, float) { return v; }
  static Float4 Splat4(float v, Float4) { return Splat(v); }
  static float PositivePart(float v) { return v > 0 ? v : 0; }
  static Float4 PositivePart(Float4 v) {
    for (int lane = 0; lane < 4; ++lane) v[lane] = PositivePart(v[lane]);
    return v;
  }
  static float Abs(float v) { return v < 0 ? -v : v; }
  static Float4 Abs(Float4 v) {
    for (int lane = 0; lane < 4; ++lane) v[lane] = Abs(v[lane]);
    return v;
  }
  // Whether any lane is at most `limit`, in one test rather than four.
  static bool AnyAtMost(Float4 v, float limit) {
    typedef int Int4 __attribute__((vector_size(16)));
    const Int4 at = v <= Splat(limit);
    return (at[0] | at[1]) | (at[2] | at[3]);
  }

  // The tone and lean terms are those of the cost itself. The blurred mean
  // and spread are narrowed by margins that cover their rounding to floats
  // and a cell's being summed up before the tone carried to it was added
  // (see the chooser's SpreadBound); the slacks cover the rounding of the
  // cost's own sum. Every term is a square, so the floor never rises above
  // the cost computed, nor above the term of the spread alone (RootFloor).
  static constexpr float kSeenMargin = 2e-6f, kRootMargin = 2e-5f;
  static constexpr float kSlack = 1 - 1e-4f, kRoundingSlack = 1e-5f;
  template <class T>
  T Floor(T dMean, T dSeen, T dRoot, T dLean) const {
    dSeen = PositivePart(Abs(dSeen) - Splat4(kSeenMargin, dSeen));
    dRoot = PositivePart(Abs(dRoot) - Splat4(kRootMargin, dRoot));
    return (Splat4(weights_.tone, dMean) * dMean * dMean +
            Splat4(weights_.lean, dLean) * dLean * dLean +
            (Splat4(weights_.points, dSeen) * dSeen * dSeen + dRoot * dRoot)) *
               kSlack -
           kRoundingSlack;
  }
  // `beyond`: how far a box's spreads lie beyond the cell's on the side
  // walked to (at most 0 where the box reaches the cell's spread).
  static float RootFloor(float beyond) {
    const float d = PositivePart(beyond - kRootMargin);
    return d * d * kSlack - kRoundingSlack;
  }
  // The distance of v from the range [low, high].
  static float Outside(float v, float low, float high) {
    return PositivePart(low - v) + PositivePart(v - high);
  }
  template <class Visit>
  void VisitBox(const Summary& cell, int box, int first, int end, const float* best,
                Visit& visit) const;

  Weights weights_{};
  // Slot by slot (a slab's places in order of spread, padded to whole slabs
  // by places that are never in a run): the place, and its summary.
  std::vector<int> place_;
  std::vector<float> mean_, seenMean_, root_, lean_;
  // Box by box: the ranges of its units' summaries. Padding has spreads
  // beyond all and means far from any.
  std::vector<Summary> low_, high_;
};

template <class Visit>
void UnitFloors::VisitBox(const Summary& cell, int box, int first, int end, const float* best,
                          Visit& visit) const {
  const Summary &low = low_[box], &high = high_[box];
  if (!(Floor(Outside(cell.mean, low.mean, high.mean),
              Outside(cell.seenMean, low.seenMean, high.seenMean),
              Outside(cell.root, low.root, high.root),
              Outside(cell.lean, low.lean, high.lean)) <= *best))
    return;
  const Float4 mean = Splat(cell.mean), seen = Splat(cell.seenMean), root = Splat(cell.root),
               lean = Splat(cell.lean);
  for (int s = box * kBox; s < (box + 1) * kBox; s += 4) {
    const Float4 floor = Floor(mean - Load4(&mean_[s]), seen - Load4(&seenMean_[s]),
                               root - Load4(&root_[s]), lean - Load4(&lean_[s]));
    if (!AnyAtMost(floor, *best)) continue;
    for (int lane = 0; lane < 4; ++lane) {
      const int place = place_[s + lane];
      if (floor[lane] <= *best && place >= first && place < end) visit(place);
    }
  }
}

template <class Visit>
void UnitFloors::ForEachBelow(const Summary& cell, int first, int end, const float* best,
                              Visit&& visit) const {
  if (first >= end) return;
  constexpr int kBoxes = kSlab / kBox;  // a slab's
  for (int slab = first / kSlab; slab <= (end - 1) / kSlab; ++slab) {
    // From the first box whose spreads reach the cell's, outwards.
    const int begin = slab * kBoxes, past = begin + kBoxes;
    int start = begin;
    while (start < past && high_[start].root < cell.root) ++start;
    for (int box = start; box < past && RootFloor(low_[box].root - cell.root) <= *best; ++box)
      VisitBox(cell, box, first, end, best, visit);
    for (int box = start - 1; box >= begin && RootFloor(cell.root - high_[box].root) <= *best;
         --box)
      VisitBox(cell, box, first, end, best, visit);
  }
}

}  // namespace mozaikan
