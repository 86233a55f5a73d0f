// The unit of one block of a raster, apart from the modes over rows: a raster
// is the toolkit's picture, which a program that converts only rows of a JPEG
// file being decoded does not load.
#include "convert/tone_modes.h"
#include "picture/raster.h"
#include "table/glyph_table.h"
#include "tone/tone.h"

namespace mozaikan {

Bytes BlockGlyph(const Raster& raster, const GlyphTable& table, GlyphRandom& random, int x, int y,
                 int32_t n) {
  const int h = n / 2;
  const int32_t tl = BlockBrightness(raster, x, x + h - 1, y, y + h - 1);
  const int32_t tr = BlockBrightness(raster, x + h, x + n - 1, y, y + h - 1);
  const int32_t bl = BlockBrightness(raster, x, x + h - 1, y + h, y + n - 1);
  const int32_t br = BlockBrightness(raster, x + h, x + n - 1, y + h, y + n - 1);
  table.RequireRows();
  return CellGlyph(table, random, tl, tr, bl, br,
                   RowFromQuadrantSum(tl + tr + bl + br, table.MaxRow));
}

}  // namespace mozaikan
