// How the program the user starts converts a picture: it is only asked to
// when every picture of the command takes the JPEG branch, which is
// converted as it is decoded, without the toolkit.
#include "cli/convert_job.h"
#include "convert/jpeg_conversion.h"

namespace mozaikan::cli {

void ConvertNamedPicture(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                         GlyphRandom& random, TextPane& pane, bool decodeAhead) {
  ConvertJpegAndSign(name, blockSize, table, random, pane, decodeAhead);
}

}  // namespace mozaikan::cli
