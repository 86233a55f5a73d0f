// How the program the user starts handles pictures: it is only asked to when
// every picture of the command takes the JPEG branch and its art is text, and
// converts each as it is decoded, without the toolkit. By shape it needs the
// units' shapes as an earlier run of the full program stored them; without
// them, and for a picture to draw, it raises HandOverToCompanion before
// anything is written, and the full program runs the command.
#pragma once

#include "cli/picture_backend.h"

namespace mozaikan::cli {

class JpegPictureBackend : public PictureBackend {
 public:
  CellColours ArtOf(const Bytes& name, const ArtRequest& request, GlyphRandom& random,
                    TextPane& pane, bool decodeAhead) const override;
  void ReadyToDraw() const override {}
  std::string ArtPicture(const TextPane& pane, const ArtLook& look, int32_t cell,
                         bool png) const override;
  const UnitShapes& ShapesOf(const GlyphTable& table) const override;
};

}  // namespace mozaikan::cli
