/*
 * Gives how much ink a block element puts at a point of its cell. Halves and eighths compare the
 * point with an edge set by the character's offset from U+2580 or U+2590. The three shades return
 * a flat density. The ten quadrant characters look up which of the four quarters they fill.
 */
#include "score/block_elements.h"

namespace mozaikan {
namespace {

// Quadrants: bit 0 upper left, 1 upper right, 2 lower left, 3 lower right.
constexpr int kUL = 1, kUR = 2, kLL = 4, kLR = 8;

// Each of U+2596 to U+259F becomes a mask of the quarters it fills; any other character gets 0, so
// it draws no ink.
int QuadrantsOf(char32_t c) {
  switch (c) {
    case 0x2596:
      return kLL;
    case 0x2597:
      return kLR;
    case 0x2598:
      return kUL;
    case 0x2599:
      return kUL | kLL | kLR;
    case 0x259A:
      return kUL | kLR;
    case 0x259B:
      return kUL | kUR | kLL;
    case 0x259C:
      return kUL | kUR | kLR;
    case 0x259D:
      return kUR;
    case 0x259E:
      return kUR | kLL;
    case 0x259F:
      return kUR | kLL | kLR;
    default:
      return 0;
  }
}

}  // namespace

float BlockElementInk(char32_t c, double x, double y) {
  if (c == 0x2580) return y < 0.5;                                     // upper half
  // U+2581 covers the bottom eighth (y >= 7/8); U+2588, eight eighths, covers the whole cell.
  if (c >= 0x2581 && c <= 0x2588) return y >= 1 - (c - 0x2580) / 8.0;  // lower eighths
  if (c >= 0x2589 && c <= 0x258F) return x < (0x2590 - c) / 8.0;       // left eighths
  if (c == 0x2590) return x >= 0.5;                                    // right half
  if (c >= 0x2591 && c <= 0x2593) return (c - 0x2590) / 4.0f;          // shades
  if (c == 0x2594) return y < 1 / 8.0;                                 // upper eighth
  if (c == 0x2595) return x >= 7 / 8.0;                                // right eighth
  // The quarter index runs 0 upper left to 3 lower right, matching the bits kUL to kLR; for
  // example (0.7, 0.2) gives 1, upper right.
  const int quadrant = (y < 0.5 ? 0 : 2) + (x < 0.5 ? 0 : 1);
  return (QuadrantsOf(c) >> quadrant) & 1;
}

}  // namespace mozaikan
