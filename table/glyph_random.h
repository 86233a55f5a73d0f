// The program's pseudo-random generator: seeded once, from the clock or from
// a given seed, and drawn from for the choice among a cell's candidates.
#pragma once

#include <cstdint>
#include <random>

namespace mozaikan {

class GlyphRandom {
 public:
  GlyphRandom();  // seeded from the clock
  explicit GlyphRandom(uint64_t seed) { Seed(seed); }

  void SeedFromClock();
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // A uniform draw from 0 to n - 1; 0 when n is 0.
  uint32_t Below(uint32_t n);

 private:
  std::mt19937_64 engine_;
  // The rejection limit of the last n: cells of one table mostly share a size.
  uint32_t limitOf_ = 0;
  uint64_t limit_ = 0;
};

}  // namespace mozaikan
