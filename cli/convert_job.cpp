#include "cli/convert_job.h"

#include <string_view>
#include <vector>

#include "base/cell_colours.h"
#include "base/text_pane.h"
#include "cli/arguments.h"
#include "cli/art_output.h"
#include "convert/art_options.h"
#include "table/glyph_random.h"

namespace mozaikan::cli {

void ConvertPicture(const std::string& picture, const std::string& output,
                    const ConvertSettings& settings, const GlyphTable& table) {
  // Each picture has a generator of its own: with a seed it draws exactly
  // what a run of that picture alone draws, whatever the other workers do.
  GlyphRandom random;
  if (settings.seed) random.Seed(*settings.seed);
  TextPane pane;
  CellColours colours, grounds;
  ArtOptions options;
  options.columns = settings.columns;
  options.lines = settings.lines;
  options.background = settings.background;
  if (settings.colour != ColourDepth::None) {
    options.colours = &colours;
    options.fill = settings.fill;
    if (settings.fill == Fill::Cell) options.grounds = &grounds;
  }
  ConvertNamedPicture(FromArg(picture), settings.blockSize, table, random, pane,
                      settings.decodeAhead, settings.method, options);
  // A picture that only gives its grid has no grounds.
  WriteArt(output, pane, {options.colours, grounds.Empty() ? nullptr : options.grounds}, settings,
           picture);
}

}  // namespace mozaikan::cli
