#include "convert/work_command.h"

#include "base/file_system.h"
#include "base/text_pane.h"
#include "convert/conversion_modes.h"
#include "convert/jpeg_decoder.h"
#include "convert/shape_conversion.h"
#include "convert/signing.h"
#include "convert/source_picture.h"

namespace mozaikan {

namespace {

// The mode a block size selects, over a picture or over rows of pixels.
template <class Pixels>
void ConvertModeOf(Pixels& pixels, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane, const UnitShapes* shapes) {
  if (shapes && blockSize >= 2) {
    ConvertShapes(pixels, table, *shapes, pane, blockSize);
  } else if (blockSize == 1) {
    ConvertPerPixel(pixels, table, random, pane);
  } else if (blockSize == 2) {
    ConvertTwoByTwo(pixels, table, random, pane);
  } else if (blockSize >= 3) {
    ConvertBlocks(pixels, table, random, pane, blockSize);
  }
}

}  // namespace

void ConvertInMode(const SourcePicture& picture, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane, const UnitShapes* shapes) {
  ConvertModeOf(picture, blockSize, table, random, pane, shapes);
}

void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, const UnitShapes* shapes) {
  if (!TakesJpegBranch(name)) {
    SourcePicture picture;
    return ConvertAndSign(name, blockSize, table, random, pane, picture, shapes);
  }
  pane.Clear();
  const std::string data = ReadPictureFile(name);
  JpegRows pixels(data);
  ConvertModeOf(pixels, blockSize, table, random, pane, shapes);
  SignText(pane);
}

void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, SourcePicture& picture,
                    const UnitShapes* shapes) {
  pane.Clear();
  picture = LoadSourcePicture(name);
  ConvertInMode(picture, blockSize, table, random, pane, shapes);
  SignText(pane);
}

bool RunWorkCommand(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, SourcePicture& picture,
                    const UnitShapes* shapes) {
  if (!FileExists(name)) return false;
  if (name == kPictureMask) return false;
  ConvertAndSign(name, blockSize, table, random, pane, picture, shapes);
  pane.Save(ChangeExtension(name, "txt"));
  return true;
}

}  // namespace mozaikan
