// Animated GIF files for tests, written without the toolkit (which reads GIF
// but does not write it): sixteen greys, every frame whole, the pixels as
// plain codes with a clear code often enough that the code size never grows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mozaikan::test {

// One frame: width x height grey levels 0 (black) to 15 (white), row by row.
using GifFrame = std::vector<uint8_t>;

// loops: 0 plays for ever; delayCs: hundredths of a second a frame.
inline std::string AnimatedGif(int width, int height, const std::vector<GifFrame>& frames,
                               int delayCs, int loops = 0) {
  std::string gif = "GIF89a";
  const auto put16 = [&](int v) {
    gif.push_back(static_cast<char>(v & 0xFF));
    gif.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  put16(width);
  put16(height);
  gif += {static_cast<char>(0xF3), 0, 0};  // a table of 16 colours
  for (int i = 0; i < 16; ++i) gif += std::string(3, static_cast<char>(i * 17));
  gif += "\x21\xFF\x0BNETSCAPE2.0\x03\x01";
  put16(loops);
  gif.push_back(0);
  for (const GifFrame& frame : frames) {
    gif += {'\x21', '\xF9', '\x04', '\x04'};  // kept in place
    put16(delayCs);
    gif += {0, 0, ','};
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    gif.push_back(0);
    // Codes of 5 bits: 16 clears, 17 ends; a clear every 8 pixels.
    std::string data;
    uint32_t bits = 0;
    int count = 0;
    const auto code = [&](uint32_t c) {
      bits |= c << count;
      for (count += 5; count >= 8; count -= 8, bits >>= 8) data.push_back(static_cast<char>(bits));
    };
    for (size_t i = 0; i < frame.size(); ++i) {
      if (i % 8 == 0) code(16);
      code(frame[i] & 15);
    }
    code(17);
    if (count > 0) data.push_back(static_cast<char>(bits));
    gif.push_back(4);  // the smallest code size
    for (size_t at = 0; at < data.size(); at += 255) {
      const std::string block = data.substr(at, 255);
      gif.push_back(static_cast<char>(block.size()));
      gif += block;
    }
    gif.push_back(0);
  }
  gif.push_back(';');
  return gif;
}

}  // namespace mozaikan::test
