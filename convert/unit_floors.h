// Floors of the shape chooser's costs, taken for many units at once: each
// unit summed up by four numbers (its mean ink, the mean and spread of its
// blurred lattice, its lean), from which a lower bound of its cost with any
// cell follows. The units lie in slabs of places next in tone; within a
// slab, in boxes of units of nearly the same spread, so that one floor of a
// box's ranges passes over all of its units at once.
#pragma once

#include <cstring>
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
  static constexpr int kSlab = 64, kBox = 8;
  struct Ranges {  // four boxes' ranges, lane by lane
    Float4 lowMean, highMean, lowSeen, highSeen, lowRoot, highRoot, lowLean, highLean;
  };
  Float4 Floor(Float4 dMean, Float4 dSeen, Float4 dRoot, Float4 dLean) const;
  static Float4 Splat(float v) { return Float4{v, v, v, v}; }
  static Float4 Abs(Float4 v) {
    for (int lane = 0; lane < 4; ++lane) v[lane] = v[lane] < 0 ? -v[lane] : v[lane];
    return v;
  }
  static Float4 PositivePart(Float4 v) {
    for (int lane = 0; lane < 4; ++lane) v[lane] = v[lane] > 0 ? v[lane] : 0;
    return v;
  }

  Weights weights_{};
  // Slot by slot (a slab's places in order of spread, padded to whole slabs
  // by places that are never in a run): the place, and its summary.
  std::vector<int> place_;
  std::vector<float> mean_, seenMean_, root_, lean_;
  std::vector<Ranges> ranges_;  // every four boxes
};

inline Float4 UnitFloors::Floor(Float4 dMean, Float4 dSeen, Float4 dRoot, Float4 dLean) const {
  // The tone and lean terms are those of the cost itself. The blurred
  // mean and spread are narrowed by margins that cover their rounding to
  // floats and a cell's being summed up before the tone carried to it was
  // added (see the chooser's SpreadBound); the slacks cover the rounding of
  // the cost's own sum. Every term is a square, so the floor never rises
  // above the cost computed.
  constexpr float kSeenMargin = 2e-6f, kRootMargin = 2e-5f;
  constexpr float kSlack = 1 - 1e-4f, kRoundingSlack = 1e-5f;
  dSeen = PositivePart(Abs(dSeen) - Splat(kSeenMargin));
  dRoot = PositivePart(Abs(dRoot) - Splat(kRootMargin));
  return (Splat(weights_.tone) * dMean * dMean + Splat(weights_.lean) * dLean * dLean +
          (Splat(weights_.points) * dSeen * dSeen + dRoot * dRoot)) *
             kSlack -
         kRoundingSlack;
}

template <class Visit>
void UnitFloors::ForEachBelow(const Summary& cell, int first, int end, const float* best,
                              Visit&& visit) const {
  if (first >= end) return;
  const Float4 mean = Splat(cell.mean), seen = Splat(cell.seenMean), root = Splat(cell.root),
               lean = Splat(cell.lean);
  const int firstBox = first / kSlab * (kSlab / kBox), endBox = (end - 1) / kSlab * (kSlab / kBox) +
                                                                kSlab / kBox;
  for (int group = firstBox / 4; group < endBox / 4; ++group) {
    const Ranges& r = ranges_[group];
    const Float4 boxFloor =
        Floor(PositivePart(r.lowMean - mean) + PositivePart(mean - r.highMean),
              PositivePart(r.lowSeen - seen) + PositivePart(seen - r.highSeen),
              PositivePart(r.lowRoot - root) + PositivePart(root - r.highRoot),
              PositivePart(r.lowLean - lean) + PositivePart(lean - r.highLean));
    for (int b = 0; b < 4; ++b) {
      if (!(boxFloor[b] <= *best)) continue;
      const int slot0 = (group * 4 + b) * kBox;
      for (int s = slot0; s < slot0 + kBox; s += 4) {
        const Float4 floor = Floor(mean - Load4(&mean_[s]), seen - Load4(&seenMean_[s]),
                                   root - Load4(&root_[s]), lean - Load4(&lean_[s]));
        for (int lane = 0; lane < 4; ++lane) {
          const int place = place_[s + lane];
          if (floor[lane] <= *best && place >= first && place < end) visit(place);
        }
      }
    }
  }
}

}  // namespace mozaikan
