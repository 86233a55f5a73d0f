/*
 * Routes rows of pixels to a conversion mode: by shape where the method allows it for the block
 * size, else by tone, with the tones mapped first unless the mapping is linear. ConvertRowsInMode
 * adds the options' block size and ground, and passes the progress only to the shape path.
 */
#include "convert/rows_conversion.h"

#include "convert/conversion_modes.h"
#include "convert/shape_conversion.h"
#include "convert/tone_mapped_rows.h"
#include "picture/pixel_rows.h"

namespace mozaikan {

ShapeStyle StyleOf(const ArtMethod& method, int32_t blockSize, Background ground) {
  return {method.ToneFor(blockSize), method.effort, ground, method.chooser};
}

void ConvertInMode(PixelRows& pixels, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane, const ArtMethod& method) {
  if (method.ByShape(blockSize))
    return ConvertShapes(pixels, table, *method.shapes, pane, blockSize,
                         StyleOf(method, blockSize, Background::Light));
  // A block size of 0 or less skips the mapping whatever the method says.
  if (method.ToneFor(blockSize) == ToneMapping::Linear || blockSize <= 0)
    return ConvertInMode(pixels, blockSize, table, random, pane);
  ToneMappedRows mapped(pixels);
  ConvertInMode(mapped, blockSize, table, random, pane);
}

void ConvertRowsInMode(PixelRows& pixels, int32_t blockSize, const GlyphTable& table,
                       GlyphRandom& random, TextPane& pane, const ArtMethod& method,
                       const ArtOptions& options) {
  ConvertWithOptions(pixels, blockSize, options, [&](PixelRows& seen, int32_t n) {
    if (method.ByShape(n)) {
      ShapeStyle style = StyleOf(method, n, options.background);
      // The progress reaches only the shape conversion; the tone path's ground comes from
      // ReadForGround.
      style.progress = options.progress;
      return ConvertShapes(seen, table, *method.shapes, pane, n, style);
    }
    ReadForGround(seen, options.background,
                  [&](PixelRows& read) { ConvertInMode(read, n, table, random, pane, method); });
  });
}

}  // namespace mozaikan
