// Pictures as rows of colours and the files the tests and the sample
// pictures are made of: BMP files of every pixel layout and icon files written
// byte by byte, and JPEG files written by the program's own encoder.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "output/jpeg_writer.h"

namespace mozaikan::test {

// A picture as rows of 0xRRGGBB colours, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  void Set(int x, int y, uint32_t rgb) { pixels[static_cast<size_t>(y) * width + x] = rgb; }
  static Picture Filled(int w, int h, uint32_t rgb) {
    return {w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, rgb)};
  }
  QImage ToImage() const;
};

// The pixel layouts a BMP file may have. Grey8 indexes the 256 greys in
// order by the green channel; the other palette kinds index the picture's
// distinct colours in the order they first appear.
enum class BmpKind {
  Bits1,
  Bits4,
  Bits8,
  Grey8,
  Rle4,
  Rle8,
  Bits16,
  Bits16Masks565,
  Bits24,
  Bits32
};

// Writes a BMP file of the picture. Palette kinds index at most 2, 16 or 256
// colours; 16-bit kinds keep the top 5 (or 6) bits of a channel. topDown
// stores the rows top first (negative height).
std::string Bmp(const Picture& pic, BmpKind kind, bool topDown = false);

// The channels a JPEG file is written with.
using JpegKind = JpegChannels;

struct JpegOptions {
  bool progressive = false;
  bool subsampled = false;  // 2 x 2 chroma subsampling
  int quality = 100;
};

// Writes a JPEG file of the picture, by default baseline at quality 100
// without chroma subsampling, so uniform 8 x 8 blocks come back almost exactly.
std::string Jpeg(const Picture& pic, JpegKind kind, JpegOptions options = {});

// An icon file holding one 32-bit image of the given size, all one colour.
std::string Icon(int width, int height, uint32_t rgb);

}  // namespace mozaikan::test
