// The brightness of a whole row of pixels: the weighted sum and its division
// for many pixels at once, then the rare colours whose sum falls on a half
// that matters computed literally.
#include <array>

#include "base/vector_clones.h"
#include "tone/tone.h"

#ifdef MOZAIKAN_AVX2_BY_HAND
#include <immintrin.h>
#endif

namespace mozaikan {
namespace {

uint16_t WeightedOrTie(const uint8_t* p) {
  return detail::BrightnessOrTie(7u * p[2] + 36u * p[1] + 17u * p[0]);
}

// The brightness of colours whose sum falls on a half, computed literally
// once and then remembered: a picture's colours repeat, and the literal
// computation takes as long as a hundred pixels' sums. Each slot holds a
// colour and its brightness (colour << 8 | brightness); an empty slot holds
// black, which is never a tie. One for each thread.
class KnownTies {
 public:
  static KnownTies& OfThisThread() {
    thread_local KnownTies known;
    return known;
  }
  uint16_t Brightness(const uint8_t* p) {
    const uint32_t colour = p[0] | (p[1] << 8) | (p[2] << 16);
    uint32_t& slot = slots_[(colour * 2654435761u) >> (32 - kSlotBits)];
    if (slot >> 8 != colour) slot = colour << 8 | static_cast<uint32_t>(BrightnessExtended(colour));
    return static_cast<uint16_t>(slot & 0xFF);
  }

 private:
  static constexpr int kSlotBits = 12;
  std::array<uint32_t, 1 << kSlotBits> slots_{};
};

template <typename Out>
void PutBrightness(const uint8_t* p, KnownTies& ties, Out* out) {
  const uint16_t v = WeightedOrTie(p);
  *out = static_cast<Out>(v != detail::kTieAtHalf ? v : ties.Brightness(p));
}

// The form for any processor.
template <typename Out>
void WeightedRow(const uint8_t* rgb, int width, Out* out) {
  KnownTies& ties = KnownTies::OfThisThread();
  for (int x = 0; x < width; ++x) PutBrightness(rgb + 3 * x, ties, out + x);
}

#ifdef MOZAIKAN_AVX2_BY_HAND

// Sixteen brightnesses (each at most 255) stored as 16-bit or 8-bit values.
__attribute__((target("avx2"))) inline void Store(__m256i lanes, uint16_t* out) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), lanes);
}
__attribute__((target("avx2"))) inline void Store(__m256i lanes, uint8_t* out) {
  const __m128i bytes =
      _mm_packus_epi16(_mm256_castsi256_si128(lanes), _mm256_extracti128_si256(lanes, 1));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
}

// Sixteen pixels (48 bytes) at a time: their red, green and blue bytes
// gathered by byte shuffles of the three 16-byte pieces, then the sum
// u = 20 W + 9 and its division by 60 in sixteen 16-bit lanes (u is at most
// 15,309). A tie is u mod 60 = 59, that is 20 W mod 60 = 50.
template <typename Out>
__attribute__((target("avx2"))) void WeightedRowAvx2(const uint8_t* rgb, int width, Out* out) {
  // Where each channel's bytes lie in the pieces; -1 takes nothing.
  const __m128i redA = _mm_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i redB = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1);
  const __m128i redC = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13);
  const __m128i greenA = _mm_setr_epi8(1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i greenB = _mm_setr_epi8(-1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1);
  const __m128i greenC = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14);
  const __m128i blueA = _mm_setr_epi8(2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i blueB = _mm_setr_epi8(-1, -1, -1, -1, -1, 1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1);
  const __m128i blueC = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15);
  const __m256i redWeight = _mm256_set1_epi16(17), greenWeight = _mm256_set1_epi16(36);
  const __m256i blueWeight = _mm256_set1_epi16(7), nine = _mm256_set1_epi16(9);
  // u / 60 = (u x 0x8889) >> 21 for every 16-bit u.
  const __m256i reciprocal = _mm256_set1_epi16(static_cast<short>(0x8889));
  const __m256i sixty = _mm256_set1_epi16(60), tieRest = _mm256_set1_epi16(59);
  KnownTies& ties = KnownTies::OfThisThread();
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    const uint8_t* p = rgb + 3 * x;
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
    const __m128i red =
        _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, redA), _mm_shuffle_epi8(b, redB)),
                     _mm_shuffle_epi8(c, redC));
    const __m128i green =
        _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, greenA), _mm_shuffle_epi8(b, greenB)),
                     _mm_shuffle_epi8(c, greenC));
    const __m128i blue =
        _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, blueA), _mm_shuffle_epi8(b, blueB)),
                     _mm_shuffle_epi8(c, blueC));
    const __m256i u = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_cvtepu8_epi16(red), redWeight),
                         _mm256_mullo_epi16(_mm256_cvtepu8_epi16(green), greenWeight)),
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_cvtepu8_epi16(blue), blueWeight), nine));
    const __m256i q = _mm256_srli_epi16(_mm256_mulhi_epu16(u, reciprocal), 5);
    const __m256i tie =
        _mm256_cmpeq_epi16(_mm256_sub_epi16(u, _mm256_mullo_epi16(q, sixty)), tieRest);
    if (_mm256_testz_si256(tie, tie)) {
      Store(q, out + x);
      continue;
    }
    // A tie's lane holds kTieAtHalf (all ones) until it is computed.
    alignas(32) uint16_t lanes[16];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), _mm256_or_si256(q, tie));
    for (int i = 0; i < 16; ++i) {
      if (lanes[i] == detail::kTieAtHalf) lanes[i] = ties.Brightness(p + 3 * i);
      out[x + i] = static_cast<Out>(lanes[i]);
    }
  }
  for (; x < width; ++x) PutBrightness(rgb + 3 * x, ties, out + x);
}

#endif

template <typename Out>
void AnyRowBrightness(const uint8_t* rgb, int width, Out* out) {
#ifdef MOZAIKAN_AVX2_BY_HAND
  if (ProcessorHasAvx2()) return WeightedRowAvx2(rgb, width, out);
#endif
  WeightedRow(rgb, width, out);
}

}  // namespace

void RowBrightness(const uint8_t* rgb, int width, uint16_t* out) {
  AnyRowBrightness(rgb, width, out);
}
void RowBrightness(const uint8_t* rgb, int width, uint8_t* out) {
  AnyRowBrightness(rgb, width, out);
}

std::vector<detail::RowBrightnessForm> detail::RowBrightnessForms() {
  std::vector<RowBrightnessForm> forms = {{"plain", WeightedRow<uint16_t>, WeightedRow<uint8_t>}};
#ifdef MOZAIKAN_AVX2_BY_HAND
  if (ProcessorHasAvx2())
    forms.push_back({"avx2", WeightedRowAvx2<uint16_t>, WeightedRowAvx2<uint8_t>});
#endif
  return forms;
}

MOZAIKAN_VECTOR_CLONES
void AddToColumns(const uint8_t* brightness, int width, uint32_t* columns) {
  for (int x = 0; x < width; ++x) columns[x] += brightness[x];
}

MOZAIKAN_VECTOR_CLONES
void StartColumns(const uint8_t* brightness, int width, uint32_t* columns) {
  for (int x = 0; x < width; ++x) columns[x] = brightness[x];
}

}  // namespace mozaikan
