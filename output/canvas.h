// A drawing surface in whole pixels, origin at the top-left corner, with the
// three attributes that the character-art renderer sets and that persist from
// one operation to the next: a solid brush, a one-pixel pen and a font.
#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace mozaikan {

// Colours are packed as 0x00BBGGRR, red in the low byte.
constexpr int32_t kWhite = 0x00FFFFFF;
constexpr int32_t kBlack = 0x00000000;

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetBrushColor(int32_t color) = 0;
  virtual void SetPenColor(int32_t color) = 0;
  // The rectangle with corners (x1, y1) and (x2, y2), right and bottom edges
  // exclusive: filled with the brush, outlined with the pen. It covers the
  // pixels x1 <= x < x2, y1 <= y < y2 and nothing when that is empty.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;

  // The font's face name as the program names it (CP932).
  virtual void SetFontName(const Bytes& face) = 0;
  // A height h > 0 asks for a font whose cell height (ascent plus descent)
  // is h pixels; 0 asks for the drawing system's default size.
  virtual void SetFontHeight(int height) = 0;
  virtual int FontHeight() const = 0;
  virtual void SetFontColor(int32_t color) = 0;
  // The height of the box that drawing the text covers: the font's cell height.
  virtual int TextHeight(const Bytes& text) = 0;
  // Draws the text (CP932) with the top-left corner of its box at (x, y). The
  // box, the text's advance width by the cell height, is first filled with
  // the brush colour.
  virtual void TextOut(int x, int y, const Bytes& text) = 0;
};

}  // namespace mozaikan
