// A one-bit raster: every pixel black or white. The glyph meter draws on it
// and counts its black pixels. Rows are kept as 64-bit words, the leftmost
// pixel of a word in its highest bit, so whole runs of a row are counted with
// one population count per word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mozaikan {

class MonoRaster {
 public:
  MonoRaster() = default;
  MonoRaster(int width, int height) { Reset(width, height); }

  // Makes the raster width x height pixels, all white.
  void Reset(int width, int height);
  // Paints every pixel white.
  void Clear();

  int Width() const { return width_; }
  int Height() const { return height_; }

  bool Pixel(int x, int y) const;
  // Pixels outside the raster are ignored.
  void SetPixel(int x, int y, bool black);
  // Blackens the pixels of the set bits of `bits`, its highest bit at x
  // and its lowest at x + 7; pixels outside the raster are ignored.
  void OrByte(int x, int y, uint8_t bits);

  // The black pixels with x0 <= x < x0 + size and y0 <= y < y0 + size;
  // pixels outside the raster count as white. Equals a pixel-by-pixel count.
  int64_t CountBlack(int x0, int y0, int size) const;

 private:
  uint64_t* Row(int y) { return words_.data() + static_cast<size_t>(y) * wordsPerRow_; }
  const uint64_t* Row(int y) const { return words_.data() + static_cast<size_t>(y) * wordsPerRow_; }

  int width_ = 0;
  int height_ = 0;
  int wordsPerRow_ = 0;
  std::vector<uint64_t> words_;
};

}  // namespace mozaikan
