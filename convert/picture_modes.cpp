// The conversion modes over a loaded source picture, which may be no raster
// at all; apart from the modes over rows, which need no toolkit.
#include "art/text_pane.h"
#include "base/arith.h"
#include "convert/conversion_modes.h"
#include "convert/raster_rows.h"
#include "convert/source_picture.h"
#include "table/glyph_table.h"
#include "tone/raster.h"
#include "tone/tone.h"

namespace mozaikan {
namespace {

// The width and height the modes walk: a raster's own size, else the view's.
struct Grid {
  int width, height;
};

// A raster's own pixel size wins over the picture's Width and Height, so the modes below can size
// their output, and their empty lines, before any pixels are asked for.
Grid GridOf(const SourcePicture& picture) {
  if (picture.IsRaster) return {picture.Pixels.Width(), picture.Pixels.Height()};
  return {picture.Width, picture.Height};
}

void AddEmptyLines(TextPane& pane, int64_t count) {
  for (int64_t j = 0; j < count; ++j) pane.Add(Bytes());
}

}  // namespace

void ConvertPerPixel(const SourcePicture& picture, const GlyphTable& table, GlyphRandom& random,
                     TextPane& pane) {
  const Grid grid = GridOf(picture);
  // An empty grid adds one empty line per row of height and never calls RequirePixels: a 0×5
  // picture gives five empty lines, a negative height none.
  if (grid.width <= 0 || grid.height <= 0) return AddEmptyLines(pane, grid.height);
  RasterRows pixels(picture.RequirePixels());
  ConvertPerPixel(pixels, table, random, pane);
}

void ConvertTwoByTwo(const SourcePicture& picture, const GlyphTable& table, GlyphRandom& random,
                     TextPane& pane) {
  const Grid grid = GridOf(picture);
  // Halves round toward zero: a 1×6 picture gives 0 columns and 3 empty lines, a 5×1 picture 2
  // columns and no lines.
  const int cols = grid.width / 2, lines = grid.height / 2;
  if (cols <= 0 || lines <= 0) return AddEmptyLines(pane, lines);
  RasterRows pixels(picture.RequirePixels());
  ConvertTwoByTwo(pixels, table, random, pane);
}

void ConvertBlocks(const SourcePicture& picture, const GlyphTable& table, GlyphRandom& random,
                   TextPane& pane, int32_t n) {
  const Grid grid = GridOf(picture);
  const int64_t lines = IntDiv(grid.height, n), cols = IntDiv(grid.width, n);
  if (lines <= 0) return;
  if (cols <= 0) return AddEmptyLines(pane, lines);
  // An n of -1, 0 or 1 leaves no quadrant, and is refused only once the grid has lines and
  // columns.
  if (n / 2 == 0) throw IntegerDivisionByZeroError();
  RasterRows pixels(picture.RequirePixels());
  ConvertBlocks(pixels, table, random, pane, n);
}

Bytes BlockGlyph(const Raster& raster, const GlyphTable& table, GlyphRandom& random, int x, int y,
                 int32_t n) {
  // For odd n the right and bottom quadrants take the extra column and row: with n = 5 the left
  // spans x..x+1, the right x+2..x+4.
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
