// Conversion by shape: blocks of n x n pixels (n >= 2), each given the unit
// of the whole table (every row and class) whose drawn shape best matches
// the block's pixels, with the tone it misses carried on to the next cells
// (error diffusion) so that areas keep their tone. No randomness: the same
// picture, table and shapes give the same art.
//
// It walks the same grid as the tone method (H div n lines of W div n cells)
// and refuses what the tone method refuses, with the same messages: a picture
// that is not a raster, a table without rows, and for a table of one row the
// bias classifier's error at the first cell. A table without units gives
// empty lines.
#pragma once

#include <cstdint>

namespace mozaikan {

class PixelRows;
class TextPane;
struct GlyphTable;
struct SourcePicture;
struct UnitShapes;

void ConvertShapes(PixelRows& pixels, const GlyphTable& table, const UnitShapes& shapes,
                   TextPane& pane, int32_t n);
void ConvertShapes(const SourcePicture& picture, const GlyphTable& table, const UnitShapes& shapes,
                   TextPane& pane, int32_t n);

}  // namespace mozaikan
