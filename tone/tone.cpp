/*
 * Holds the literal extended-precision brightness, sends in-range colours to the fast exact form,
 * and computes the bias threshold that BiasClass hands to BiasClassAbove.
 */
#include "tone/tone.h"

#include "base/arith.h"

namespace mozaikan {
namespace {

struct Channels {
  int32_t r, g, b;
};

// Out-of-range colours also come here from Brightness, and then the remainders and quotients can
// fall outside 0 to 255.
Channels Split(int32_t colour) { return {colour % 256, (colour % 65536) / 256, colour / 65536}; }

}  // namespace

int32_t BrightnessExtended(int32_t colour) {
  const Channels c = Split(colour);
  // For channels 100, 150, 200 the sum is 85 + 270 + 70 = 425, which divides by 3 to 141.
  const Extended w = 0.35L * c.b + 1.8L * c.g + 0.85L * c.r;
  return static_cast<int32_t>(RoundHalfEven(w) / 3);
}

int32_t Brightness(int32_t colour) {
  if (colour < 0 || colour > 0xFFFFFF) return BrightnessExtended(colour);
  return BrightnessOf(static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                      static_cast<uint8_t>(colour >> 16));
}

int64_t BiasThreshold(int32_t m, int32_t maxRow) {
  const Extended share = FloatDiv(FloatDiv(static_cast<Extended>(m), 7), maxRow);
  const Extended t = Checked((1 - share) * static_cast<Extended>(3 * static_cast<int64_t>(m)));
  // Integer division truncates toward zero, so a rounded −636 gives −318 and a rounded 213 gives
  // 106.
  return RoundHalfEven(t) / 2;
}

int32_t BiasClass(int32_t tl, int32_t tr, int32_t bl, int32_t br, int32_t m, int32_t maxRow) {
  return BiasClassAbove(tl, tr, bl, br, BiasThreshold(m, maxRow));
}

}  // namespace mozaikan
