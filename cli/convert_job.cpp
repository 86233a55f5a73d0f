#include "cli/convert_job.h"

#include <string_view>
#include <vector>

#include "base/cell_colours.h"
#include "base/error.h"
#include "base/signing.h"
#include "base/text_pane.h"
#include "cli/arguments.h"
#include "cli/art_output.h"
#include "cli/file_reasons.h"
#include "cli/messages.h"
#include "convert/art_options.h"
#include "table/glyph_random.h"

namespace mozaikan::cli {
namespace {

// A picture smaller than one block (or than the signature) still gives the
// signature alone, as the window does, and the user hears why.
void WarnWhenOnlySigned(const std::string& picture, const TextPane& pane,
                        const ConvertSettings& settings) {
  if (pane.Count() != 1 || pane.Line(0) != Signature()) return;
  const std::string cause = settings.columns > 0 ? "画像が小さすぎます"
                                                 : "--block " + std::to_string(settings.blockSize) +
                                                       " では画像が小さすぎます";
  std::fprintf(Messages(), "%s\n",
               Printable("警告: " + picture + " の文字絵は署名だけです（" + cause + "）").c_str());
}

}  // namespace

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
  try {
    ConvertNamedPicture(FromArg(picture), settings.blockSize, table, random, pane,
                        settings.decodeAhead, settings.method, options);
  } catch (const Error& e) {
    throw PictureFailure(picture, e);
  }
  WarnWhenOnlySigned(picture, pane, settings);
  // A picture that only gives its grid has no grounds.
  WriteArt(output, pane, {options.colours, grounds.Empty() ? nullptr : options.grounds}, settings,
           picture);
}

}  // namespace mozaikan::cli
