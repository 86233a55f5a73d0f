/*
 * Keeps a one-bit raster in one flat vector of 64-bit words, wordsPerRow_ words per row, so row y
 * starts at word y * wordsPerRow_. Every method clips coordinates: pixels outside the raster are
 * never read or written, so the padding bits at the end of a row stay zero. CountBlack masks the
 * partial words at the span's edges and counts the full words between them whole.
 */
#include "meter/mono_raster.h"

#include <algorithm>

namespace mozaikan {
namespace {

constexpr uint64_t kAll = ~uint64_t{0};

// The bits of pixel offsets first..last (0 = highest bit) of one word.
uint64_t SpanMask(int first, int last) { return (kAll >> first) & (kAll << (63 - last)); }

}  // namespace

void MonoRaster::Reset(int width, int height) {
  // Negative sizes give an empty raster.
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Rows round up to whole words: a width of 65 takes 2 words, 130 takes 3.
  wordsPerRow_ = (width_ + 63) / 64;
  words_.assign(static_cast<size_t>(wordsPerRow_) * height_, 0);
}

void MonoRaster::Clear() { std::fill(words_.begin(), words_.end(), 0); }

bool MonoRaster::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  // Word x / 64 and bit 63 - x % 64: x = 70 reads word 1, bit 57.
  return (Row(y)[x >> 6] >> (63 - (x & 63))) & 1;
}

void MonoRaster::SetPixel(int x, int y, bool black) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const uint64_t bit = uint64_t{1} << (63 - (x & 63));
  uint64_t& word = Row(y)[x >> 6];
  word = black ? (word | bit) : (word & ~bit);
}

void MonoRaster::OrByte(int x, int y, uint8_t bits) {
  if (bits == 0 || y < 0 || y >= height_) return;
  if (x < 0 || x + 8 > width_) {
    // Partly outside: pixel by pixel, so that nothing lands beyond the edge.
    for (int i = 0; i < 8; ++i)
      if ((bits >> (7 - i)) & 1) SetPixel(x + i, y, true);
    return;
  }
  uint64_t* row = Row(y);
  const int w = x >> 6;
  const int offset = x & 63;
  // An offset of at most 56 fits the byte in one word (offset 56 fills its lowest 8 bits).
  // Otherwise it is split: at offset 60 the top 4 bits go to the end of word w and the low 4 to
  // the start of word w + 1, which exists because x + 8 <= width.
  if (offset <= 56) {
    row[w] |= uint64_t{bits} << (56 - offset);
  } else {
    row[w] |= uint64_t{bits} >> (offset - 56);
    row[w + 1] |= uint64_t{bits} << (120 - offset);
  }
}

int64_t MonoRaster::CountBlack(int x0, int y0, int size) const {
  if (size <= 0) return 0;
  // 64-bit sums, so that x0 + size cannot overflow int.
  const int64_t xEnd = std::min<int64_t>(int64_t{x0} + size, width_);
  const int64_t yEnd = std::min<int64_t>(int64_t{y0} + size, height_);
  const int xFirst = std::max(x0, 0);
  const int yFirst = std::max(y0, 0);
  if (xFirst >= xEnd || yFirst >= yEnd) return 0;
  const int xLast = static_cast<int>(xEnd) - 1;
  const int wFirst = xFirst >> 6;
  const int wLast = xLast >> 6;
  // For x0 = 60, size = 10 and a width of at least 70: word 0 is masked to offsets 60 to 63 (4
  // pixels), word 1 to offsets 0 to 5 (6 pixels), 10 in all.
  const uint64_t firstMask = SpanMask(xFirst & 63, wFirst == wLast ? (xLast & 63) : 63);
  const uint64_t lastMask = SpanMask(0, xLast & 63);
  int64_t count = 0;
  for (int y = yFirst; y < yEnd; ++y) {
    const uint64_t* row = Row(y);
    if (wFirst == wLast) {
      count += __builtin_popcountll(row[wFirst] & firstMask);
      continue;
    }
    count += __builtin_popcountll(row[wFirst] & firstMask);
    for (int w = wFirst + 1; w < wLast; ++w) count += __builtin_popcountll(row[w]);
    count += __builtin_popcountll(row[wLast] & lastMask);
  }
  return count;
}

}  // namespace mozaikan
