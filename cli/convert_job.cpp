#include "cli/convert_job.h"

#include "base/cell_colours.h"
#include "base/text_pane.h"
#include "cli/arguments.h"
#include "cli/art_output.h"
#include "cli/picture_backend.h"
#include "table/glyph_random.h"

namespace mozaikan::cli {

void ConvertPicture(const std::string& picture, const std::string& output,
                    const ConvertSettings& settings, const PictureBackend& backend) {
  // Each picture has a generator of its own: with a seed it draws exactly
  // what a run of that picture alone draws, whatever the other workers do.
  GlyphRandom random;
  TextPane pane;
  const CellColours colours =
      backend.ArtOf(FromArg(picture), settings.art, random, pane, settings.decodeAhead);
  WriteArt(output, pane, settings.art.colours ? &colours : nullptr, settings, picture, backend);
}

}  // namespace mozaikan::cli
