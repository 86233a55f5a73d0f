// How the full program handles pictures: every kind the loader takes (a JPEG
// one as it is decoded, as the program the user starts does, any other loaded
// whole), by tone or by shape with the units' shapes drawn in the glyph
// meter's font; and the art drawn as a picture.
#pragma once

#include "cli/jpeg_picture_backend.h"

namespace mozaikan::cli {

class AnyPictureBackend : public JpegPictureBackend {
 public:
  CellColours ArtOf(const Bytes& name, const ArtRequest& request, GlyphRandom& random,
                    TextPane& pane, bool decodeAhead) const override;
  void ReadyToDraw() const override;
  std::string ArtPicture(const TextPane& pane, const ArtLook& look, int32_t cell,
                         bool png) const override;
  const UnitShapes& ShapesOf(const GlyphTable& table) const override;
};

}  // namespace mozaikan::cli
