#include "score/art_drawing.h"

#include <algorithm>
#include <map>
#include <utility>

#include "meter/glyph_meter.h"
#include "score/art_text.h"
#include "score/block_elements.h"

namespace mozaikan {
namespace {

// The ink of one character over width x height pixels (0 paper, 1 ink).
using Coverage = std::vector<float>;

Coverage BlockCoverage(char32_t c, int width, int height) {
  Coverage ink(size_t(width) * height);
  constexpr int kSub = 4;  // points averaged per pixel side
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float sum = 0;
      for (int j = 0; j < kSub; ++j)
        for (int i = 0; i < kSub; ++i)
          sum +=
              BlockElementInk(c, (x + (i + 0.5) / kSub) / width, (y + (j + 0.5) / kSub) / height);
      ink[size_t(y) * width + x] = sum / (kSub * kSub);
    }
  return ink;
}

// The meter's drawing of c, its advance (or the whole cell) squeezed onto
// width x height pixels by area.
Coverage GlyphCoverage(GlyphMeter& meter, char32_t c, int width, int height) {
  Coverage ink(size_t(width) * height);
  if (c > 0xFFFF) return ink;
  const int advance = meter.DrawCharacter(static_cast<char16_t>(c));
  const int cell = meter.CellSize();
  const int sourceWidth = std::clamp(advance, 1, cell);
  std::vector<float> count(ink.size());
  for (int sy = 0; sy < cell; ++sy) {
    const int y = sy * height / cell;
    for (int sx = 0; sx < sourceWidth; ++sx) {
      const size_t at = size_t(y) * width + size_t(sx) * width / sourceWidth;
      count[at] += 1;
      if (meter.Raster().Pixel(sx, sy)) ink[at] += 1;
    }
  }
  for (size_t i = 0; i < ink.size(); ++i) ink[i] = count[i] > 0 ? ink[i] / count[i] : 0;
  return ink;
}

}  // namespace

LinearImage DrawArt(const ArtText& art, GlyphMeter& meter, int cellHeight, Background background) {
  const int half = cellHeight / 2;
  const bool dark = background == Background::Dark;
  // Each colour as the luminance it shows; the art's own ink and ground are
  // black and white, one way round or the other.
  const auto luminance = [dark](int32_t colour) {
    if (colour == kArtInk) return dark ? 1.0f : 0.0f;
    if (colour == kArtGround) return dark ? 0.0f : 1.0f;
    return LinearLuminance(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  };
  LinearImage image(art.columns * half, static_cast<int>(art.lines.size()) * cellHeight,
                    dark ? 0.0f : 1.0f);
  std::map<std::pair<char32_t, int>, Coverage> drawn;
  for (size_t row = 0; row < art.lines.size(); ++row)
    for (const ArtCharacter& ch : art.lines[row]) {
      const int width = ch.width * half;
      auto it = drawn.find({ch.code, ch.width});
      if (it == drawn.end()) {
        Coverage ink = IsBlockElement(ch.code) ? BlockCoverage(ch.code, width, cellHeight)
                                               : GlyphCoverage(meter, ch.code, width, cellHeight);
        it = drawn.emplace(std::make_pair(ch.code, ch.width), std::move(ink)).first;
      }
      const Coverage& ink = it->second;
      const float inkLight = luminance(ch.ink), groundLight = luminance(ch.ground);
      const int x0 = ch.column * half, y0 = static_cast<int>(row) * cellHeight;
      for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < width; ++x) {
          const float v = ink[size_t(y) * width + x];
          image.At(x0 + x, y0 + y) = groundLight + v * (inkLight - groundLight);
        }
    }
  return image;
}

}  // namespace mozaikan
