/*
 * Lays the units out for ForEachBelow: slots are cut into slabs of kSlab consecutive places, each
 * slab's units are reordered by spread and copied into parallel arrays, and then every box of kBox
 * slots gets the elementwise minimum and maximum of its real units' summaries.
 */
#include "convert/unit_floors.h"

#include <limits>
#include <numeric>

namespace mozaikan {

UnitFloors::UnitFloors(const std::vector<Summary>& units, Weights weights) : weights_(weights) {
  const int count = static_cast<int>(units.size());
  // Rounded up to whole slabs, so every box is complete: 130 units give 256 slots.
  const int slots = (count + kSlab - 1) / kSlab * kSlab;
  const float inf = std::numeric_limits<float>::infinity();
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
    // Sorted only within the slab, so a slab still holds exactly its own places; the sort is
    // stable, so equal spreads keep the chooser's order.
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
  for (int box = 0; box < slots / kBox; ++box) {
    // A box of padding alone keeps these values: an infinite spread and a far mean.
    Summary low = {1e30f, 0, inf, 0}, high = {1e30f, 0, inf, 0};
    bool any = false;
    for (int s = box * kBox; s < (box + 1) * kBox; ++s) {
      if (place_[s] >= count) continue;
      const Summary u = {mean_[s], seenMean_[s], root_[s], lean_[s]};
      low = any ? Summary{std::min(low.mean, u.mean), std::min(low.seenMean, u.seenMean),
                          std::min(low.root, u.root), std::min(low.lean, u.lean)}
                : u;
      high = any ? Summary{std::max(high.mean, u.mean), std::max(high.seenMean, u.seenMean),
                           std::max(high.root, u.root), std::max(high.lean, u.lean)}
                 : u;
      any = true;
    }
    low_.push_back(low);
    high_.push_back(high);
  }
}

}  // namespace mozaikan
