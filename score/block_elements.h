// The block elements U+2580 to U+259F as exact fractions of a character
// cell: which part of the cell each one covers and how densely.
#pragma once

namespace mozaikan {

constexpr bool IsBlockElement(char32_t c) { return c >= 0x2580 && c <= 0x259F; }

// The ink of block element c at the point (x, y) of a cell of 1 x 1, x to the
// right and y downwards: 0 where it leaves the paper, 1 where it covers it,
// the shade's density for U+2591 to U+2593.
float BlockElementInk(char32_t c, double x, double y);

}  // namespace mozaikan
