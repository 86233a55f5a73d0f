// How the program the user starts converts a picture: it is only asked to
// when every picture of the command takes the JPEG branch and is converted by
// tone, which is done as it is decoded, without the toolkit.
#include "base/error.h"
#include "cli/convert_job.h"
#include "convert/jpeg_conversion.h"

namespace mozaikan::cli {

void ConvertNamedPicture(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                         GlyphRandom& random, TextPane& pane, bool decodeAhead,
                         const UnitShapes* /*shapes: never given here*/) {
  ConvertJpegAndSign(name, blockSize, table, random, pane, decodeAhead);
}

const UnitShapes& ShapesOf(const GlyphTable&) {
  // Not reached: a command with --method goes to the full program.
  throw Error::FromUtf8("mozaikan-cli-full が形による変換を行います");
}

}  // namespace mozaikan::cli
