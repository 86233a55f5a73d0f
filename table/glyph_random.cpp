/*
 * Sets up uniform draws below n by rejection: a draw at or above the largest multiple of n not
 * above UINT64_MAX is thrown away and drawn again.
 */
#include "table/glyph_random.h"

#include <chrono>

namespace mozaikan {

UniformBelow::UniformBelow(uint32_t n)
    : n_(n),
      limit_(n == 0 ? 0 : UINT64_MAX - UINT64_MAX % n),
      magic_(n == 0 ? 0 : ~static_cast<unsigned __int128>(0) / n + 1) {}

GlyphRandom::GlyphRandom() { SeedFromClock(); }

void GlyphRandom::SeedFromClock() {
  Seed(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

uint32_t GlyphRandom::Below(uint32_t n) {
  if (n == 0) {
    engine_();  // the draw still happens
    return 0;
  }
  // Rejection keeps the choice exactly uniform.
  if (n != limitOf_) {
    limitOf_ = n;
    limit_ = UINT64_MAX - UINT64_MAX % n;
  }
  uint64_t x;
  do x = engine_();
  while (x >= limit_);
  return static_cast<uint32_t>(x % n);
}

}  // namespace mozaikan
