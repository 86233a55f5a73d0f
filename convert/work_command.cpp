#include "convert/work_command.h"

#include "base/file_system.h"
#include "base/signing.h"
#include "base/text_pane.h"
#include "convert/conversion_modes.h"
#include "convert/jpeg_conversion.h"
#include "convert/shape_conversion.h"
#include "convert/source_picture.h"
#include "convert/work_job.h"
#include "picture/picture_file.h"
#include "picture/pixel_rows.h"

namespace mozaikan {

void ConvertInMode(const SourcePicture& picture, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane, const UnitShapes* shapes) {
  if (shapes && blockSize >= 2) {
    ConvertShapes(picture, table, *shapes, pane, blockSize);
  } else if (blockSize == 1) {
    ConvertPerPixel(picture, table, random, pane);
  } else if (blockSize == 2) {
    ConvertTwoByTwo(picture, table, random, pane);
  } else if (blockSize >= 3) {
    ConvertBlocks(picture, table, random, pane, blockSize);
  }
}

void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, const UnitShapes* shapes,
                    bool decodeAhead) {
  if (!TakesJpegBranch(name)) {
    SourcePicture picture;
    return ConvertAndSign(name, blockSize, table, random, pane, picture, shapes);
  }
  if (shapes && blockSize >= 2) {
    ConvertJpegRowsAndSign(name, pane, decodeAhead, [&](PixelRows& rows) {
      ConvertShapes(rows, table, *shapes, pane, blockSize);
    });
  } else {
    ConvertJpegAndSign(name, blockSize, table, random, pane, decodeAhead);
  }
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
  WorkJob job(name, blockSize, table, random, shapes);
  if (!job.Applies()) return false;
  job.Run(nullptr);
  job.Commit(pane, picture, random);
  return true;
}

}  // namespace mozaikan
