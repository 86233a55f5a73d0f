// How the program the user starts converts a picture: it is only asked to
// when every picture of the command takes the JPEG branch, and converts it as
// it is decoded, without the toolkit. By shape it needs the units' shapes as
// an earlier run of the full program stored them; without them the full
// program runs the command (and draws and stores them).
#include <optional>

#include "base/error.h"
#include "cli/companion.h"
#include "cli/convert_job.h"
#include "convert/conversion_modes.h"
#include "convert/jpeg_conversion.h"
#include "convert/shape_conversion.h"
#include "convert/tone_mapped_rows.h"
#include "meter/measuring_font.h"
#include "meter/unit_shape_store.h"
#include "table/unit_shapes.h"

namespace mozaikan::cli {

void ConvertNamedPicture(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                         GlyphRandom& random, TextPane& pane, bool decodeAhead,
                         const ArtMethod& method) {
  if (!method.ByShape(blockSize) &&
      (method.ToneFor(blockSize) == ToneMapping::Linear || blockSize <= 0))
    return ConvertJpegAndSign(name, blockSize, table, random, pane, decodeAhead);
  ConvertJpegRowsAndSign(name, pane, decodeAhead, [&](PixelRows& rows) {
    if (method.ByShape(blockSize)) {
      const ShapeStyle style = {method.ToneFor(blockSize), method.effort};
      return ConvertShapes(rows, table, *method.shapes, pane, blockSize, style);
    }
    ToneMappedRows mapped(rows);
    ConvertInMode(mapped, blockSize, table, random, pane);
  });
}

const UnitShapes& ShapesOf(const GlyphTable& table) {
  static UnitShapes shapes;
  shapes.rows.clear();
  shapes.units = TableUnits(table, &shapes.rows);
  std::optional<std::vector<float>> stored;
  try {
    const std::optional<uint64_t> key =
        ShapeStoreKey(FindMeasuringFont(), shapes.units, shapes.rows);
    if (key) stored = LoadStoredShapes(*key, shapes.units.size());
  } catch (const Error&) {
    // No font: the full program gives the message.
  }
  if (!stored) throw HandOverToCompanion();
  shapes.ink = std::move(*stored);
  return shapes;
}

}  // namespace mozaikan::cli
