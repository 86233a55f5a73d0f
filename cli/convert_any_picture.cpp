// How the full program converts a picture: every kind the loader takes.
#include "cli/convert_job.h"
#include "convert/work_command.h"

namespace mozaikan::cli {

void ConvertNamedPicture(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                         GlyphRandom& random, TextPane& pane, bool decodeAhead) {
  ConvertAndSign(name, blockSize, table, random, pane, decodeAhead);
}

}  // namespace mozaikan::cli
