// The tone method in its three modes: they walk the picture's rows cell by
// cell, top row first and left to right, pick one unit of the glyph table for each cell
// and add one line of the text pane for each row of cells. They do not clear
// the pane.
//
// Tone to row: dark cells take high rows (much ink), light cells low rows.
// A cell whose table entry is empty adds nothing, so its line is shorter.
// Each cell makes at most one draw from the random generator.
//
// A grid without cells reads nothing and cannot fail. A table without rows raises a clear error at
// the first cell; a table of one row (MaxRow 0) makes the classifier of the two
// modes with bias fail at the first cell. Lines added before an error stay.
#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace mozaikan {

class GlyphRandom;
class PixelRows;
class Raster;
class TextPane;
struct GlyphTable;

// Per pixel: one cell per pixel, class 0; H lines of W cells.
void TonePerPixel(PixelRows& pixels, const GlyphTable& table, GlyphRandom& random, TextPane& pane);

// Two by two: cells of 2 x 2 pixels classed by their four pixels; H div 2
// lines of W div 2 cells (an odd last column or row is not used).
void ToneTwoByTwo(PixelRows& pixels, const GlyphTable& table, GlyphRandom& random, TextPane& pane);

// Blocks of n x n pixels classed by their four quadrant means; H div n lines of
// W div n cells. For odd n the right and bottom quadrants are one pixel wider
// and taller. n = 0 raises "ゼロによる除算"; a negative n gives no line.
void ToneBlocks(PixelRows& pixels, const GlyphTable& table, GlyphRandom& random, TextPane& pane,
                int32_t n);

// The unit of a cell with the given quadrant brightnesses and table row: the
// classifier is fed darkness (256 - brightness).
Bytes CellGlyph(const GlyphTable& table, GlyphRandom& random, int32_t tl, int32_t tr, int32_t bl,
                int32_t br, int row);

// The unit of the n x n block whose top-left pixel is (x, y).
Bytes BlockGlyph(const Raster& raster, const GlyphTable& table, GlyphRandom& random, int x, int y,
                 int32_t n);

// The table row for the brightness of one pixel, and for the sum of the four
// quadrant brightnesses of a cell: MaxRow - round(Y x MaxRow / 256) and
// MaxRow - round(S x MaxRow / 256 / 4), halves to even.
int RowFromBrightness(int32_t brightness, int32_t maxRow);
int RowFromQuadrantSum(int32_t sum, int32_t maxRow);

}  // namespace mozaikan
