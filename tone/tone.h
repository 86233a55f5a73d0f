// Tone analysis: the brightness of a colour, the mean brightness of a block of
// pixels, and the nine-way bias classifier.
//
// Bias classes: 0 even; 1 left heavier; 2 right heavier; 3 top heavier;
// 4 bottom heavier; 5 top-left heavier or bottom-right lighter; 6 top-right
// heavier or bottom-left lighter; 7 bottom-left heavier or top-right lighter;
// 8 bottom-right heavier or top-left lighter.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace mozaikan {

class Raster;

namespace detail {
// Brightness by 20 W = 7 B + 36 G + 17 R, the exact sum of the weighted
// channels times 20. Away from a half, W rounds to the same integer q in
// exact and in extended arithmetic (the extended sum's error is far below
// 1/20), and q div 3 = (20 W + 9) div 60. At a half (20 W ending in 10) the
// extended sum's own rounding decides between q and q + 1; both give the same
// brightness after the division by 3 unless q + 1 is a multiple of 3, that is
// unless 20 W mod 60 = 50, the only case sent to the literal computation.
constexpr uint16_t kTieAtHalf = 0xFFFF;
constexpr uint16_t BrightnessOrTie(uint32_t twentyW) {
  return twentyW % 60 == 50 ? kTieAtHalf : static_cast<uint16_t>((twentyW + 9) / 60);
}
}  // namespace detail

// The same value computed literally in 80-bit extended arithmetic; Brightness
// equals it for every colour and is faster.
int32_t BrightnessExtended(int32_t colour);

// The brightness of the colour with these channels.
inline int32_t BrightnessOf(uint8_t r, uint8_t g, uint8_t b) {
  const uint16_t v = detail::BrightnessOrTie(7u * b + 36u * g + 17u * r);
  return v != detail::kTieAtHalf ? v : BrightnessExtended(r | (g << 8) | (b << 16));
}

// The brightness of each of the width pixels of a row of 24-bit pixels (red,
// green, blue bytes), as 16-bit or 8-bit values, sixteen pixels at a time on
// a processor with AVX2 (row_brightness.cpp).
void RowBrightness(const uint8_t* rgb, int width, uint16_t* out);
void RowBrightness(const uint8_t* rgb, int width, uint8_t* out);
namespace detail {
// Each form of RowBrightness this processor can run, the one for any
// processor first, so that tests check every form and not only the fastest.
struct RowBrightnessForm {
  const char* name;
  void (*wide)(const uint8_t* rgb, int width, uint16_t* out);
  void (*narrow)(const uint8_t* rgb, int width, uint8_t* out);
};
std::vector<RowBrightnessForm> RowBrightnessForms();
}  // namespace detail
// Adds the brightnesses of a row to the sums of its columns, or starts the
// sums with them.
void AddToColumns(const uint8_t* brightness, int width, uint32_t* columns);
void StartColumns(const uint8_t* brightness, int width, uint32_t* columns);

// (0.35 B + 1.8 G + 0.85 R) in extended precision, rounded half to even, div 3.
int32_t Brightness(int32_t colour);

// Mean Brightness of the pixels x1..x2 by y1..y2 (inclusive), truncated
// (block_brightness.cpp).
int32_t BlockBrightness(const Raster& raster, int x1, int x2, int y1, int y2);

// The threshold below which differences are ignored:
// round((1 - (M / 7) / maxRow) * 3M) div 2. maxRow = 0 raises the
// floating-point division error (or the invalid-operation error when M = 0).
int64_t BiasThreshold(int32_t m, int32_t maxRow);

// The bias class of a cell from its quadrants TL, TR, BL, BR and the whole
// cell's value M (heavier = larger).
int32_t BiasClass(int32_t tl, int32_t tr, int32_t bl, int32_t br, int32_t m, int32_t maxRow);
// The same with the threshold BiasThreshold(m, maxRow) already known
// (inline: a conversion asks it for every cell).
inline int32_t BiasClassAbove(int32_t tl, int32_t tr, int32_t bl, int32_t br, int64_t t) {
  auto suppress = [t](int64_t d) { return t > std::llabs(d) ? 0 : d; };
  const int64_t TL = tl, TR = tr, BL = bl, BR = br;

  int32_t result = 0;
  int64_t d = suppress(((TL + BL) - (TR + BR)) * 3);
  if (d > 0) result = 1;
  if (d < 0) result = 2;
  int64_t best = d;

  // A later difference wins only when strictly larger in magnitude.
  auto consider = [&](int64_t diff, int32_t ifPositive, int32_t ifNegative) {
    diff = suppress(diff);
    if (std::llabs(best) < std::llabs(diff)) {
      result = diff > 0 ? ifPositive : ifNegative;
      best = diff;
    }
  };
  consider(((TL + TR) - (BL + BR)) * 3, 3, 4);
  consider((3 * TL - (TR + BL + BR)) * 2, 5, 8);
  consider((3 * TR - (TL + BL + BR)) * 2, 6, 7);
  consider((3 * BL - (TL + TR + BR)) * 2, 7, 6);
  consider((3 * BR - (TL + TR + BL)) * 2, 8, 5);
  return result;
}

}  // namespace mozaikan
