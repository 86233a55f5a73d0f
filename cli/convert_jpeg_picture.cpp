// How the program the user starts converts a picture: it is only asked to
// when every picture of the command takes the JPEG branch and is converted by
// tone, which is done as it is decoded, without the toolkit.
#include "base/cp932.h"
#include "base/error.h"
#include "cli/convert_job.h"
#include "convert/conversion_modes.h"
#include "convert/jpeg_conversion.h"
#include "convert/tone_mapped_rows.h"

namespace mozaikan::cli {

void ConvertNamedPicture(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                         GlyphRandom& random, TextPane& pane, bool decodeAhead,
                         const ArtMethod& method /*never by shape here*/) {
  if (method.ToneFor(blockSize) == ToneMapping::Linear || blockSize <= 0)
    return ConvertJpegAndSign(name, blockSize, table, random, pane, decodeAhead);
  ConvertJpegRowsAndSign(name, pane, decodeAhead, [&](PixelRows& rows) {
    ToneMappedRows mapped(rows);
    ConvertInMode(mapped, blockSize, table, random, pane);
  });
}

const UnitShapes& ShapesOf(const GlyphTable&) {
  // Not reached: a command with --method goes to the full program.
  throw Error(Cp932FromUtf8("mozaikan-cli-full が形による変換を行います"));
}

}  // namespace mozaikan::cli
