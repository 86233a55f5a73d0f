// Drawing the character art of the text pane on a canvas: a grid of square
// cells, one two-byte unit per cell, scaled to the largest whole pitch that
// fits inside a margin and centred on the canvas.
#pragma once

#include <cstdint>

#include "base/progress.h"

namespace mozaikan {

class Canvas;
class TextPane;

// The arrangement of a grid of cols x rows cells on a width x height canvas.
struct ArtLayout {
  int32_t margin = 0;
  int32_t usableWidth = 0;
  int32_t usableHeight = 0;
  bool heightLimits = false;  // the pitch came from the usable height
  int32_t pitch = 0;
  int32_t x0 = 0;
  int32_t y0 = 0;
};

// Raises the floating-point errors when a side is empty (rows = 0, or a
// canvas without pixels), as the extended-precision comparison does.
ArtLayout LayoutCharacterArt(int32_t width, int32_t height, int32_t cols, int32_t rows);

// Cols of the pane: the units of its first line.
int32_t ArtColumns(const TextPane& pane);

// The largest font height whose text height of "問" does not exceed pitch; 0
// when already height 1 reaches it. Leaves the canvas font at some height.
int FitFontHeight(Canvas& canvas, int pitch);

// Draws every line of the pane, cols cells a row (cols taken from line 0),
// with NoClear false painting the canvas white first (all but its last column
// and row). The face is the pane's font name; units are drawn in black on
// opaque boxes of the brush colour. A progress counts the lines drawn.
void DrawCharacterArt(Canvas& canvas, int width, int height, bool NoClear, const TextPane& pane,
                      Progress* progress = nullptr);

}  // namespace mozaikan
