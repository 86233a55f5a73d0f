// The conversion by shape over a loaded source picture, which may be no
// raster at all; apart from the conversion over rows, which needs no toolkit.
#include "art/text_pane.h"
#include "base/arith.h"
#include "convert/raster_rows.h"
#include "convert/shape_conversion.h"
#include "convert/source_picture.h"

namespace mozaikan {

void ConvertShapes(const SourcePicture& picture, const GlyphTable& table, const UnitShapes& shapes,
                   TextPane& pane, int32_t n, const ShapeStyle& style) {
  const int width = picture.IsRaster ? picture.Pixels.Width() : picture.Width;
  const int height = picture.IsRaster ? picture.Pixels.Height() : picture.Height;
  const int64_t lines = IntDiv(height, n), cols = IntDiv(width, n);
  if (lines <= 0) return;
  if (cols <= 0) {
    for (int64_t j = 0; j < lines; ++j) pane.Add(Bytes());
    return;
  }
  RasterRows pixels(picture.RequirePixels());
  ConvertShapes(pixels, table, shapes, pane, n, style);
}

}  // namespace mozaikan
