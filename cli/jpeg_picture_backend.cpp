/*
 * Converts JPEG files for the program the user starts, and hands every other job to the full
 * program by throwing HandOverToCompanion. ArtOf reads the picture's size from the row reader,
 * readies heap room for the art that size and block size will make, then converts the rows.
 * ShapesOf rebuilds the table's units in one static object and fills their ink only from shapes
 * stored by an earlier run.
 */
#include "cli/jpeg_picture_backend.h"

#include <optional>
#include <vector>

#include "base/error.h"
#include "cli/companion.h"
#include "cli/heap_for_art.h"
#include "convert/conversion.h"
#include "meter/measuring_font.h"
#include "meter/unit_shape_store.h"
#include "picture/jpeg_file_rows.h"
#include "table/unit_shapes.h"

namespace mozaikan::cli {

CellColours JpegPictureBackend::ArtOf(const Bytes& name, const ArtRequest& request,
                                      GlyphRandom& random, TextPane& pane, bool decodeAhead) const {
  JpegFileRows rows(name, decodeAhead);
  // Declared before ConvertPixels so the room exists while every line of the art is allocated; the
  // heap's limits are restored when it goes out of scope at return.
  const HeapForArt room(
      ArtBytes(rows.Width(), rows.Height(), request.BlockSizeFor(rows.Width(), rows.Height())));
  return ConvertPixels(rows, request, random, pane);
}

// Not reached: a command that writes a picture goes to the full program.
std::string JpegPictureBackend::ArtPicture(const TextPane&, const ArtLook&, int32_t, bool) const {
  throw HandOverToCompanion();
}

const UnitShapes& JpegPictureBackend::ShapesOf(const GlyphTable& table) const {
  // One object for every call: each call clears and refills it, so a reference an earlier call
  // returned now shows the later table.
  static UnitShapes shapes;
  shapes.rows.clear();
  shapes.units = TableUnits(table, &shapes.rows);
  std::optional<std::vector<float>> stored;
  try {
    const std::optional<uint64_t> key =
        ShapeStoreKey(FindMeasuringFont(), shapes.units, shapes.rows);
    // No key leaves stored empty, which leads to the handover below.
    if (key) stored = LoadStoredShapes(*key, shapes.units.size());
  } catch (const Error&) {
    // No font: the full program gives the message.
  }
  // A missing key, a store that yields nothing, or an Error while finding the font all end here.
  if (!stored) throw HandOverToCompanion();
  shapes.ink = std::move(*stored);
  return shapes;
}

}  // namespace mozaikan::cli
