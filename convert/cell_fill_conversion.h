// Conversion with two colours a cell: blocks of n x n pixels (n >= 1), each
// given the unit of the whole table and the ink and ground colours whose mix
// comes nearest to the block's pixels (cell_fill_chooser.h). It walks the
// same grid as the other modes (H div n lines of W div n cells) and refuses a
// table without rows as they do. No randomness: the same picture and shapes
// give the same art and colours.
#pragma once

#include <cstdint>

namespace mozaikan {

class PixelRows;
class TextPane;
struct CellColours;
struct GlyphTable;
struct UnitShapes;

// Adds the art's lines to the pane; each cell's ink colour goes to inks and
// its ground colour to grounds, when given.
void ConvertCellFill(PixelRows& pixels, const GlyphTable& table, const UnitShapes& shapes,
                     TextPane& pane, int32_t n, CellColours* inks, CellColours* grounds);

}  // namespace mozaikan
