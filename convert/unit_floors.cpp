#include "convert/unit_floors.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace mozaikan {

UnitFloors::UnitFloors(const std::vector<Summary>& units, Weights weights) : weights_(weights) {
  const int count = static_cast<int>(units.size());
  const int slots = (count + kSlab - 1) / kSlab * kSlab;
  // Padding: never in a run, and so far in tone that its floor is infinite.
  place_.assign(slots, std::numeric_limits<int>::max());
  mean_.assign(slots, 1e30f);
  seenMean_.assign(slots, 0.f);
  root_.assign(slots, 0.f);
  lean_.assign(slots, 0.f);
  for (int slab = 0; slab * kSlab < count; ++slab) {
    const int begin = slab * kSlab, end = std::min(count, begin + kSlab);
    std::vector<int> places(end - begin);
    std::iota(places.begin(), places.end(), begin);
    std::stable_sort(places.begin(), places.end(),
                     [&](int a, int b) { return units[a].root < units[b].root; });
    for (int k = 0; k < end - begin; ++k) {
      const Summary& u = units[places[k]];
      place_[begin + k] = places[k];
      mean_[begin + k] = u.mean;
      seenMean_[begin + k] = u.seenMean;
      root_[begin + k] = u.root;
      lean_[begin + k] = u.lean;
    }
  }
  ranges_.resize(slots / kBox / 4);
  for (int box = 0; box < slots / kBox; ++box) {
    const float inf = std::numeric_limits<float>::infinity();
    float low[4] = {1e30f, inf, inf, inf}, high[4] = {1e30f, -inf, -inf, -inf};
    bool any = false;
    for (int s = box * kBox; s < (box + 1) * kBox; ++s) {
      if (place_[s] >= count) continue;
      const float v[4] = {mean_[s], seenMean_[s], root_[s], lean_[s]};
      for (int d = 0; d < 4; ++d) {
        low[d] = any ? std::min(low[d], v[d]) : v[d];
        high[d] = any ? std::max(high[d], v[d]) : v[d];
      }
      any = true;
    }
    if (!any)  // padding alone: far in tone, the rest anywhere
      for (int d = 1; d < 4; ++d) low[d] = high[d] = 0;
    Ranges& r = ranges_[box / 4];
    const int lane = box % 4;
    r.lowMean[lane] = low[0];
    r.highMean[lane] = high[0];
    r.lowSeen[lane] = low[1];
    r.highSeen[lane] = high[1];
    r.lowRoot[lane] = low[2];
    r.highRoot[lane] = high[2];
    r.lowLean[lane] = low[3];
    r.highLean[lane] = high[3];
  }
}

}  // namespace mozaikan
