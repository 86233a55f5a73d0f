#include "convert/work_command.h"

#include "app/file_system.h"
#include "app/text_pane.h"
#include "convert/conversion_modes.h"
#include "convert/jpeg_decoder.h"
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

namespace {

void ConvertRowsInMode(PixelRows& pixels, int32_t blockSize, const GlyphTable& table,
                       GlyphRandom& random, TextPane& pane) {
  if (blockSize == 1) {
    ConvertPerPixel(pixels, table, random, pane);
  } else if (blockSize == 2) {
    ConvertTwoByTwo(pixels, table, random, pane);
  } else if (blockSize >= 3) {
    ConvertBlocks(pixels, table, random, pane, blockSize);
  }
}

}  // namespace

void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane) {
  if (!TakesJpegBranch(name)) {
    SourcePicture picture;
    return ConvertAndSign(name, blockSize, table, random, pane, picture);
  }
  pane.Clear();
  const std::string data = ReadPictureFile(name);
  JpegRows pixels(data);
  ConvertRowsInMode(pixels, blockSize, table, random, pane);
  SignText(pane);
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
