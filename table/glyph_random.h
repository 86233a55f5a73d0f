// The program's pseudo-random generator: seeded once, from the clock or from
// a given seed, and drawn from for the choice among a cell's candidates.
#pragma once

#include <cstdint>

#include "table/twister.h"

namespace mozaikan {

// A uniform draw below a fixed n made ready once: its rejection limit, and
// the remainder by n found by multiplication instead of a division (exact for
// every 64-bit draw, since n has at most 32 bits).
class UniformBelow {
 public:
  explicit UniformBelow(uint32_t n = 0);
  uint32_t N() const { return n_; }
  // True when a draw must be thrown away and drawn again.
  bool Rejects(uint64_t x) const { return x >= limit_; }
  uint32_t Remainder(uint64_t x) const {
    const unsigned __int128 low = magic_ * x;  // the fraction x / n, modulo 1
    const unsigned __int128 bottom =
        static_cast<unsigned __int128>(static_cast<uint64_t>(low)) * n_;
    const unsigned __int128 top =
        static_cast<unsigned __int128>(static_cast<uint64_t>(low >> 64)) * n_;
    return static_cast<uint32_t>((top + (bottom >> 64)) >> 64);
  }

 private:
  uint32_t n_;
  uint64_t limit_;
  unsigned __int128 magic_;  // ceil(2^128 / n), modulo 2^128
};

class GlyphRandom {
 public:
  GlyphRandom();  // seeded from the clock
  explicit GlyphRandom(uint64_t seed) { Seed(seed); }

  void SeedFromClock();
  void Seed(uint64_t seed) { engine_.Seed(seed); }
  // A uniform draw from 0 to n - 1; 0 when n is 0.
  uint32_t Below(uint32_t n);
  // The same draw with its limit and remainder made ready: the same numbers
  // come out, without a division.
  uint32_t Below(const UniformBelow& u) {
    if (u.N() == 0) {
      engine_();
      return 0;
    }
    uint64_t x;
    do x = engine_();
    while (u.Rejects(x));
    return u.Remainder(x);
  }

 private:
  Twister engine_;  // std::mt19937_64's numbers
  // The rejection limit of the last n: cells of one table mostly share a size.
  uint32_t limitOf_ = 0;
  uint64_t limit_ = 0;
};

}  // namespace mozaikan
