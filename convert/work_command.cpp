#include "convert/work_command.h"

#include "base/file_system.h"
#include "base/text_pane.h"
#include "convert/conversion_modes.h"
#include "convert/jpeg_conversion.h"
#include "convert/signing.h"
#include "convert/source_picture.h"

namespace mozaikan {

void ConvertInMode(const SourcePicture& picture, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane) {
  if (blockSize == 1) {
    ConvertPerPixel(picture, table, random, pane);
  } else if (blockSize == 2) {
    ConvertTwoByTwo(picture, table, random, pane);
  } else if (blockSize >= 3) {
    ConvertBlocks(picture, table, random, pane, blockSize);
  }
}

void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, bool decodeAhead) {
  if (!TakesJpegBranch(name)) {
    SourcePicture picture;
    return ConvertAndSign(name, blockSize, table, random, pane, picture);
  }
  ConvertJpegAndSign(name, blockSize, table, random, pane, decodeAhead);
}

void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, SourcePicture& picture) {
  pane.Clear();
  picture = LoadSourcePicture(name);
  ConvertInMode(picture, blockSize, table, random, pane);
  SignText(pane);
}

bool RunWorkCommand(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, SourcePicture& picture) {
  if (!FileExists(name)) return false;
  if (name == kPictureMask) return false;
  ConvertAndSign(name, blockSize, table, random, pane, picture);
  pane.Save(ChangeExtension(name, "txt"));
  return true;
}

}  // namespace mozaikan
