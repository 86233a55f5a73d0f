#include "convert/work_command.h"

#include "base/file_system.h"
#include "base/signing.h"
#include "base/text_pane.h"
#include "convert/conversion_modes.h"
#include "convert/jpeg_conversion.h"
#include "convert/raster_rows.h"
#include "convert/shape_conversion.h"
#include "convert/source_picture.h"
#include "convert/tone_mapped_rows.h"
#include "convert/work_job.h"
#include "picture/picture_file.h"
#include "picture/pixel_rows.h"

namespace mozaikan {

ShapeStyle StyleOf(const ArtMethod& method, int32_t blockSize) {
  return {method.ToneFor(blockSize), method.effort};
}

void ConvertInMode(PixelRows& pixels, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane, const ArtMethod& method) {
  if (method.ByShape(blockSize))
    return ConvertShapes(pixels, table, *method.shapes, pane, blockSize,
                         StyleOf(method, blockSize));
  if (method.ToneFor(blockSize) == ToneMapping::Linear || blockSize <= 0)
    return ConvertInMode(pixels, blockSize, table, random, pane);
  ToneMappedRows mapped(pixels);
  ConvertInMode(mapped, blockSize, table, random, pane);
}

void ConvertInMode(const SourcePicture& picture, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane, const ArtMethod& method) {
  if (method.ByShape(blockSize)) {
    ConvertShapes(picture, table, *method.shapes, pane, blockSize, StyleOf(method, blockSize));
  } else if (method.ToneFor(blockSize) == ToneMapping::Auto && picture.IsRaster && blockSize > 0) {
    RasterRows rows(picture.Pixels);
    ConvertInMode(rows, blockSize, table, random, pane, method);
  } else if (blockSize == 1) {
    ConvertPerPixel(picture, table, random, pane);
  } else if (blockSize == 2) {
    ConvertTwoByTwo(picture, table, random, pane);
  } else if (blockSize >= 3) {
    ConvertBlocks(picture, table, random, pane, blockSize);
  }
}

void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, const ArtMethod& method,
                    bool decodeAhead) {
  if (!TakesJpegBranch(name)) {
    SourcePicture picture;
    return ConvertAndSign(name, blockSize, table, random, pane, picture, method);
  }
  if (method.ByShape(blockSize) || method.ToneFor(blockSize) == ToneMapping::Auto) {
    ConvertJpegRowsAndSign(name, pane, decodeAhead, [&](PixelRows& rows) {
      ConvertInMode(rows, blockSize, table, random, pane, method);
    });
  } else {
    ConvertJpegAndSign(name, blockSize, table, random, pane, decodeAhead);
  }
}

void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, SourcePicture& picture,
                    const ArtMethod& method) {
  pane.Clear();
  picture = LoadSourcePicture(name);
  ConvertInMode(picture, blockSize, table, random, pane, method);
  SignText(pane);
}

bool RunWorkCommand(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, SourcePicture& picture,
                    const ArtMethod& method) {
  WorkJob job(name, blockSize, table, random, method);
  if (!job.Applies()) return false;
  job.Run(nullptr);
  job.Commit(pane, picture, random);
  return true;
}

}  // namespace mozaikan
