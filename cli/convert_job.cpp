#include "cli/convert_job.h"

#include <string_view>
#include <vector>

#include "art/cell_colours.h"
#include "art/text_pane.h"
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
  CellColours colours;
  ArtOptions options;
  options.columns = settings.columns;
  options.lines = settings.lines;
  options.background = settings.background;
  if (settings.colour != ColourDepth::None) options.colours = &colours;
  ConvertNamedPicture(FromArg(picture), settings.blockSize, table, random, pane,
                      settings.decodeAhead, settings.method, options);
  WriteArt(output, pane, options.colours, settings, picture);
}

}  // namespace mozaikan::cli
