// The brightness of a whole row of pixels: the weighted sum and its division
// for every pixel in one loop without branches, then the rare colours whose
// sum falls on a half that matters computed literally.
#include "tone/tone.h"

// Reading every third byte in vector registers needs byte shuffles, which the
// baseline x86-64 instruction set lacks: there the loop is built twice, and
// the faster form is chosen when the program is loaded on a processor that
// has them.
#include "base/vector_clones.h"

namespace mozaikan {
namespace {

void FixTie(const uint8_t* rgb, uint16_t* out, int x) {
  if (out[x] == detail::kTieAtHalf) {
    const uint8_t* p = rgb + 3 * x;
    out[x] = static_cast<uint16_t>(BrightnessExtended(p[0] | (p[1] << 8) | (p[2] << 16)));
  }
}

MOZAIKAN_VECTOR_CLONES
void WeightedRow(const uint8_t* rgb, int width, uint16_t* out) {
  for (int x = 0; x < width; ++x) {
    const uint8_t* p = rgb + 3 * x;
    out[x] = detail::BrightnessOrTie(7u * p[2] + 36u * p[1] + 17u * p[0]);
  }
  // Ties are rare: sixteen values are looked at together first.
  constexpr int kGroup = 16;
  int x = 0;
  for (; x + kGroup <= width; x += kGroup) {
    unsigned ties = 0;
    for (int i = 0; i < kGroup; ++i) ties += out[x + i] == detail::kTieAtHalf;
    if (ties != 0)
      for (int i = x; i < x + kGroup; ++i) FixTie(rgb, out, i);
  }
  for (; x < width; ++x) FixTie(rgb, out, x);
}

}  // namespace

void RowBrightness(const uint8_t* rgb, int width, uint16_t* out) { WeightedRow(rgb, width, out); }

MOZAIKAN_VECTOR_CLONES
void AddToColumns(const uint16_t* brightness, int width, uint32_t* columns) {
  for (int x = 0; x < width; ++x) columns[x] += brightness[x];
}

}  // namespace mozaikan
