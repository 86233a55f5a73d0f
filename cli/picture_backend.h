// What a program of the command line does with pictures, apart from the
// commands that use it: converts a named picture to art, draws art as a
// picture, and has a table's unit shapes for conversion by shape. The program
// the user starts (Qt-free, JPEG pictures only: jpeg_picture_backend.h) and
// the full one (every picture: full/any_picture_backend.h) each make one and
// hand it to convert and its batch.
#pragma once

#include <cstdint>
#include <string>

#include "art/cell_colours.h"
#include "base/bytes.h"

namespace mozaikan {
class GlyphRandom;
class TextPane;
struct ArtLook;
struct ArtRequest;
struct GlyphTable;
struct UnitShapes;
}  // namespace mozaikan

namespace mozaikan::cli {

class PictureBackend {
 public:
  virtual ~PictureBackend() = default;

  // Clears the pane, converts the named picture as the request asks and
  // signs the art (conversion.h); returns the cells' colours when asked for.
  // With decodeAhead, and a second core, a JPEG picture is decoded on a
  // thread of its own while it is converted. Several threads may convert at
  // once.
  virtual CellColours ArtOf(const Bytes& name, const ArtRequest& request, GlyphRandom& random,
                            TextPane& pane, bool decodeAhead) const = 0;

  // Makes the toolkit ready to draw, on the main thread before any picture
  // is drawn; then the art drawn as a PNG picture, or a JPEG one of quality
  // 90, at cell pixels a cell in the look's ground and colours.
  virtual void ReadyToDraw() const = 0;
  virtual std::string ArtPicture(const TextPane& pane, const ArtLook& look, int32_t cell,
                                 bool png) const = 0;

  // The unit shapes of the table for conversion by shape, once for the run.
  virtual const UnitShapes& ShapesOf(const GlyphTable& table) const = 0;
};

}  // namespace mozaikan::cli
