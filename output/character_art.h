// Drawing the character art of the text pane on a canvas: a grid of square
// cells, one two-byte unit per cell, scaled to the largest whole pitch that
// fits inside a margin and centred on the canvas.
#pragma once

#include <cstdint>

#include "art/background.h"
#include "base/progress.h"

namespace mozaikan {

class Canvas;
class TextPane;
struct CellColours;

// How the units are drawn: black on white, or white on black for a dark
// ground; with colours, each unit in its cell's colour (row and column of the
// pane), units beyond the colours' grid in the ground's ink; with grounds,
// each cell first filled with its own ground colour.
struct ArtLook {
  Background background = Background::Light;
  const CellColours* colours = nullptr;
  const CellColours* grounds = nullptr;
};

// The ground's colour and the ink's, packed 0x00BBGGRR.
int32_t GroundColour(Background background);
int32_t InkColour(Background background);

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
// opaque boxes of the brush colour. A progress counts the lines drawn. A look
// other than the default paints the ground's colour, draws on opaque boxes of
// it and in its ink or the cells' colours.
void DrawCharacterArt(Canvas& canvas, int width, int height, bool NoClear, const TextPane& pane,
                      Progress* progress = nullptr, const ArtLook& look = {});

// Where the cells lie: cell (0, 0) at (x0, y0), pitch pixels a cell.
struct CellGrid {
  int64_t x0 = 0;
  int64_t y0 = 0;
  int64_t pitch = 0;
};
// The rows firstRow <= row < endRow and columns firstCol <= col < endCol.
struct CellRange {
  int32_t firstRow = 0, endRow = 0;
  int32_t firstCol = 0, endCol = 0;
};

// Sets the canvas up as DrawCharacterArt draws at that pitch: the pane's
// face at the fitted height, in the look's ink.
void SetArtFont(Canvas& canvas, const TextPane& pane, int pitch, const ArtLook& look);

// Draws only the cells of the range as DrawCharacterArt draws them, with the
// font SetArtFont chose and the brush the boxes are drawn on: what a view
// shows of art larger than itself. A progress counts the rows.
void DrawArtCells(Canvas& canvas, const TextPane& pane, const CellGrid& grid,
                  const CellRange& range, const ArtLook& look, Progress* progress = nullptr);

// The size of a picture on which DrawCharacterArt lays a grid of cols x rows
// out at exactly cell pixels a cell: the smallest one (the margin is part of
// the layout) whose layout has that pitch. cols, rows and cell at least 1; a
// picture larger than the loader takes raises the picture-size error.
struct CellPicture {
  int32_t width = 0;
  int32_t height = 0;
  ArtLayout layout;
};
CellPicture CellPictureFor(int32_t cols, int32_t rows, int32_t cell);

}  // namespace mozaikan
