// Conversion with two colours a cell: each cell given the unit of the whole
// table and the ink and ground colours whose mix comes nearest to the cell's
// pixels (cell_fill_chooser.h). Blocks of n x n pixels walk the same grid as
// the other modes (H div n lines of W div n cells) and refuse a table without
// rows as they do; a grid of cols x lines given outright takes the whole
// picture, each cell its share of it, a fraction of a pixel where it falls so.
// No randomness: the same picture and shapes give the same art and colours.
#pragma once

#include <cstdint>

namespace mozaikan {

class CellFillChooser;
class PixelRows;
class TextPane;
struct CellColours;
struct GlyphTable;
struct UnitShapes;

// The cells a picture is split into: blocks of n x n pixels (n >= 1), or
// with n = 0 the whole picture over cols x lines cells.
struct FillGrid {
  int32_t n = 0;
  int64_t cols = 0;
  int64_t lines = 0;
};

// The grid of at most `columns` cells across and `lines` down (0: no bound;
// not both) whose cells are as near square as whole cells allow, over the
// whole picture.
FillGrid WholePictureGrid(int64_t width, int64_t height, int32_t columns, int32_t lines);

// Adds the art's lines to the pane; each cell's ink colour goes to inks and
// its ground colour to grounds, when given. The chooser, when given, is one
// made of the same shapes (many frames share its making).
void ConvertCellFill(PixelRows& pixels, const GlyphTable& table, const UnitShapes& shapes,
                     TextPane& pane, const FillGrid& grid, CellColours* inks, CellColours* grounds,
                     const CellFillChooser* chooser = nullptr);

}  // namespace mozaikan
