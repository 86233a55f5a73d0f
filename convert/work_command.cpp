#include "convert/work_command.h"

#include "base/file_system.h"
#include "base/text_pane.h"
#include "convert/conversion_modes.h"
#include "convert/decode_ahead.h"
#include "convert/exif_orientation.h"
#include "convert/jpeg_decoder.h"
#include "convert/signing.h"
#include "convert/source_picture.h"
#include "convert/work_job.h"

namespace mozaikan {

namespace {

// The mode a block size selects, over a picture or over rows of pixels.
template <class Pixels>
void ConvertModeOf(Pixels& pixels, int32_t blockSize, const GlyphTable& table,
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

void ConvertInMode(const SourcePicture& picture, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane) {
  ConvertModeOf(picture, blockSize, table, random, pane);
}

void ConvertInMode(PixelRows& pixels, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane) {
  ConvertModeOf(pixels, blockSize, table, random, pane);
}

void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, bool decodeAhead) {
  if (!TakesJpegBranch(name)) {
    SourcePicture picture;
    return ConvertAndSign(name, blockSize, table, random, pane, picture);
  }
  pane.Clear();
  const std::string data = ReadPictureFile(name);
  if (JpegOrientation(data) != 1) {
    // A picture stored sideways is decoded whole and turned before converting.
    const Raster upright(DecodeUprightJpeg(data));
    RasterRows pixels(upright);
    ConvertModeOf(pixels, blockSize, table, random, pane);
    SignText(pane);
    return;
  }
  JpegRows pixels(data);
  if (decodeAhead && DecodeAheadRows::Worthwhile()) {
    DecodeAheadRows ahead(pixels.Width(), pixels.Height(),
                          [&pixels](uint8_t* out) { pixels.ReadRow(out); });
    ConvertModeOf(ahead, blockSize, table, random, pane);
  } else {
    ConvertModeOf(pixels, blockSize, table, random, pane);
  }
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
  WorkJob job(name, blockSize, table, random);
  if (!job.Applies()) return false;
  job.Run(nullptr);
  job.Commit(pane, picture, random);
  return true;
}

}  // namespace mozaikan
