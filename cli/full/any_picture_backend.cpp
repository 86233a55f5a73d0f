/*
 * Extends the JPEG backend so the full program can convert every picture kind the loader takes,
 * set up the application that font drawing needs, and encode the art as a PNG or JPEG image.
 */
#include "cli/full/any_picture_backend.h"

#include "cli/full/gui_application.h"
#include "convert/conversion.h"
#include "meter/unit_lattices.h"
#include "output/art_image.h"
#include "output/jpeg_writer.h"
#include "output/png_writer.h"
#include "picture/picture_file.h"
#include "picture/source_picture_rows.h"

namespace mozaikan::cli {

CellColours AnyPictureBackend::ArtOf(const Bytes& name, const ArtRequest& request,
                                     GlyphRandom& random, TextPane& pane, bool decodeAhead) const {
  // Names that take the JPEG branch go to the base class's conversion as they are decoded. Any
  // other picture is loaded whole and its rows are fed to ConvertPixels.
  if (TakesJpegBranch(name))
    return JpegPictureBackend::ArtOf(name, request, random, pane, decodeAhead);
  const SourcePicture picture = LoadSourcePicture(name);
  SourcePictureRows rows(picture);
  return ConvertPixels(rows, request, random, pane);
}

void AnyPictureBackend::ReadyToDraw() const {
  // Fonts need the application; made once, here on the main thread, before
  // the workers draw, and kept to the end of the process.
  static const GuiApplication* const application = new GuiApplication;
  (void)application;
}

std::string AnyPictureBackend::ArtPicture(const TextPane& pane, const ArtLook& look, int32_t cell,
                                          bool png) const {
  const QImage picture = RenderArtAtCell(pane, cell, look);
  // png chooses the PNG encoder, and otherwise JPEG is written at kArtImageQuality.
  return png ? EncodePng(picture) : EncodeJpeg(picture, kArtImageQuality);
}

const UnitShapes& AnyPictureBackend::ShapesOf(const GlyphTable& table) const {
  // One cache serves every call in the process, and the returned reference is owned by that static
  // cache.
  static UnitShapeCache cache;
  return cache.For(table);
}

}  // namespace mozaikan::cli
