// The glyph meter: draws a CP932 text in the measuring font, bilevel, on a
// one-bit raster of CellSize x CellSize pixels and counts black pixels, over
// the whole cell for the ink density and over the four quadrants for the bias
// class.
//
// Drawing: the cell is painted white, then the text is drawn as one line of
// ordinary left-to-right text: the pen starts at x = 0, the top of the line
// (the font's ascent above the baseline) lies at y = 0, each character
// follows at the advance width of the one before, and ink outside the cell is
// dropped. A byte that is not part of a CP932 character (a lone lead byte, as
// in a unit that straddles two characters, or an unassigned pair) draws no
// ink and moves the pen on by the advance of the half-width space, as a
// half-width blank would; a character the face has no glyph for is drawn as
// the face's missing-glyph symbol.
//
// Rendered glyphs are kept per character after their first use; a drawing
// from them is identical to rendering afresh, since the face and its size
// never change after the set-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "meter/measuring_font.h"
#include "meter/mono_raster.h"

namespace mozaikan {

// The percentage count / size / size * 100 in extended precision, rounded half
// to even; size 0 raises "不正な浮動小数点数演算命令".
int32_t InkPercentage(int64_t count, int32_t size);

// The measuring font's pixel height at a screen resolution: 100 points,
// 100 * dpi / 72 rounded half to even (133 at 96 dpi).
int32_t MeasuringPixelHeight(int32_t dpi);

class GlyphMeter {
 public:
  GlyphMeter();
  ~GlyphMeter();
  GlyphMeter(const GlyphMeter&) = delete;
  GlyphMeter& operator=(const GlyphMeter&) = delete;

  // Selects the measuring font (the first installed of MeasuringFamilies),
  // sets CellSize to the advance width of "問" and makes the raster.
  void SetUp(int32_t dpi);
  void SetUp(const MeasuringFont& font, int32_t dpi);

  // 0 until the set-up.
  int32_t CellSize() const { return cellSize_; }
  const MeasuringFont& Font() const { return font_; }

  // Paints the cell white and draws s on it.
  void Draw(std::string_view s);
  // Paints the cell white and draws the one character c (a reserved code
  // point for a byte draws nothing); returns the pen's advance in pixels.
  int32_t DrawCharacter(char16_t c);
  // Draws s and returns the percentage of black pixels in the whole cell.
  int32_t GlyphDensity(std::string_view s);
  // The percentage of black pixels in the square (x0, y0, size) as the raster
  // stands; draws nothing.
  int32_t QuadrantDensity(int32_t x0, int32_t y0, int32_t size) const;
  // The bias class of s: BR, then the whole cell M (drawing s again), then BL,
  // TR and TL, handed to BiasClass(TL, TR, BL, BR, M, maxRow).
  int32_t GlyphBias(std::string_view s, int32_t maxRow);

  // The measuring raster, which tests may also fill directly.
  MonoRaster& Raster() { return raster_; }
  const MonoRaster& Raster() const { return raster_; }

 private:
  struct Face;
  struct Rendered;
  const Rendered& Glyph(char16_t c);
  void Blit(const Rendered& glyph, int penX);

  std::unique_ptr<Face> face_;
  MeasuringFont font_;
  int32_t cellSize_ = 0;
  int32_t ascent_ = 0;
  MonoRaster raster_;
};

}  // namespace mozaikan
