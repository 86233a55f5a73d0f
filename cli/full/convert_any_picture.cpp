// How the full program converts a picture: every kind the loader takes, by
// tone or by shape.
#include "cli/convert_job.h"
#include "convert/work_command.h"
#include "meter/unit_lattices.h"

namespace mozaikan::cli {

void ConvertNamedPicture(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                         GlyphRandom& random, TextPane& pane, bool decodeAhead,
                         const ArtMethod& method) {
  ConvertAndSign(name, blockSize, table, random, pane, method, decodeAhead);
}

const UnitShapes& ShapesOf(const GlyphTable& table) {
  static UnitShapeCache cache;
  return cache.For(table);
}

}  // namespace mozaikan::cli
