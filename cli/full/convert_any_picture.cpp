// How the full program converts a picture: every kind the loader takes, by
// tone or by shape; and how it draws the art as a picture.
#include "cli/convert_job.h"
#include "cli/full/gui_application.h"
#include "convert/work_command.h"
#include "meter/unit_lattices.h"
#include "output/art_image.h"
#include "output/jpeg_writer.h"
#include "output/png_writer.h"

namespace mozaikan::cli {

void ConvertNamedPicture(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                         GlyphRandom& random, TextPane& pane, bool decodeAhead,
                         const ArtMethod& method, const ArtOptions& options) {
  ConvertAndSign(name, blockSize, table, random, pane, method, decodeAhead, options);
}

std::string ArtPicture(const TextPane& pane, const ArtLook& look, int32_t cell, bool png) {
  const QImage picture = RenderArtAtCell(pane, cell, look);
  return png ? EncodePng(picture) : EncodeJpeg(picture, kArtImageQuality);
}

void ReadyToDrawPictures() {
  // Fonts need the application; made once, here on the main thread, before
  // the workers draw, and kept to the end of the process.
  static const GuiApplication* const application = new GuiApplication;
  (void)application;
}

const UnitShapes& ShapesOf(const GlyphTable& table) {
  static UnitShapeCache cache;
  return cache.For(table);
}

}  // namespace mozaikan::cli
