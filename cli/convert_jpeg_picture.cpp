// How the program the user starts converts a picture: it is only asked to
// when every picture of the command takes the JPEG branch and its art is
// text, and converts it as it is decoded, without the toolkit. By shape it needs the units' shapes
// as an earlier run of the full program stored them; without them the full program runs the command
// (and draws and stores them).
#include <optional>

#include "base/error.h"
#include "cli/companion.h"
#include "cli/convert_job.h"
#include "convert/jpeg_conversion.h"
#include "convert/rows_conversion.h"
#include "meter/measuring_font.h"
#include "meter/unit_shape_store.h"
#include "table/unit_shapes.h"

namespace mozaikan::cli {

void ConvertNamedPicture(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                         GlyphRandom& random, TextPane& pane, bool decodeAhead,
                         const ArtMethod& method, const ArtOptions& options) {
  ConvertJpegRowsAndSign(name, pane, decodeAhead, [&](PixelRows& rows) {
    ConvertRowsInMode(rows, blockSize, table, random, pane, method, options);
  });
}

// Not reached: a command that writes a picture goes to the full program.
std::string ArtPicture(const TextPane&, const ArtLook&, int32_t, bool) {
  throw HandOverToCompanion();
}

void ReadyToDrawPictures() {}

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
