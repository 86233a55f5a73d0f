/*
 * Runs the Work command's conversion: it picks a mode from the block size, loads or streams the
 * picture, converts into the pane and signs the result. ConvertInMode sends a raster to the row
 * conversion and dispatches any other picture by chosen block size. RunWorkCommand performs the
 * whole command through a WorkJob that it commits at once.
 */
#include "convert/work_command.h"

#include "art/signing.h"
#include "art/text_pane.h"
#include "base/file_system.h"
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

void ConvertInMode(const SourcePicture& picture, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane, const ArtMethod& method,
                   const ArtOptions& options) {
  // A raster is wrapped as rows and handed to the row conversion, which then chooses its mode
  // itself.
  if (picture.IsRaster) {
    RasterRows rows(picture.Pixels);
    return ConvertRowsInMode(rows, blockSize, table, random, pane, method, options);
  }
  // Only its grid is known: the modes give empty lines, or fail at the first
  // pixel they read.
  const int32_t n = ChosenBlockSize(blockSize, picture.Width, picture.Height, options);
  // Shape conversion is tested first, so it wins over the block-size branches; an n of 0 or less
  // that ByShape refuses falls through every branch and converts nothing.
  if (method.ByShape(n)) {
    ConvertShapes(picture, table, *method.shapes, pane, n, StyleOf(method, n, options.background));
  } else if (n == 1) {
    ConvertPerPixel(picture, table, random, pane);
  } else if (n == 2) {
    ConvertTwoByTwo(picture, table, random, pane);
  } else if (n >= 3) {
    ConvertBlocks(picture, table, random, pane, n);
  }
}

void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, const ArtMethod& method, bool decodeAhead,
                    const ArtOptions& options) {
  if (!TakesJpegBranch(name)) {
    SourcePicture picture;
    // The local picture serves only this load and is dropped afterwards.
    return ConvertAndSign(name, blockSize, table, random, pane, picture, method, options);
  }
  ConvertJpegRowsAndSign(name, pane, decodeAhead, [&](PixelRows& rows) {
    ConvertRowsInMode(rows, blockSize, table, random, pane, method, options);
  });
}

void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, SourcePicture& picture,
                    const ArtMethod& method, const ArtOptions& options) {
  // Cleared before loading, so a failed load leaves an empty pane instead of the previous art.
  pane.Clear();
  // If loading throws, the assignment never happens and the caller keeps its old picture.
  picture = LoadSourcePicture(name);
  ConvertInMode(picture, blockSize, table, random, pane, method, options);
  SignText(pane);
}

bool RunWorkCommand(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, SourcePicture& picture,
                    const ArtMethod& method) {
  WorkJob job(name, blockSize, table, random, method);
  if (!job.Applies()) return false;
  // With no progress there is no row counting and no Cancel, so the job runs to its end.
  job.Run(nullptr);
  // Commit rethrows any error Run kept, so a failure reaches the caller as an exception, not as
  // false.
  job.Commit(pane, picture, random);
  return true;
}

}  // namespace mozaikan
