#include "cli/convert_job.h"

#include <string_view>
#include <vector>

#include "art/cell_colours.h"
#include "art/signing.h"
#include "art/text_pane.h"
#include "base/error.h"
#include "cli/arguments.h"
#include "cli/art_output.h"
#include "cli/file_reasons.h"
#include "cli/messages.h"
#include "cli/picture_backend.h"
#include "table/glyph_random.h"

namespace mozaikan::cli {
namespace {

// A picture smaller than one block (or than the signature) still gives the
// signature alone, as the window does, and the user hears why.
void WarnWhenOnlySigned(const std::string& picture, const TextPane& pane,
                        const ConvertSettings& settings) {
  if (pane.Count() != 1 || pane.Line(0) != Signature()) return;
  const std::string cause =
      settings.art.columns > 0
          ? "画像が小さすぎます"
          : "--block " + std::to_string(settings.art.blockSize) + " では画像が小さすぎます";
  std::fprintf(Messages(), "%s\n",
               Printable("警告: " + picture + " の文字絵は署名だけです（" + cause + "）").c_str());
}

}  // namespace

void ConvertPicture(const std::string& picture, const std::string& output,
                    const ConvertSettings& settings, const PictureBackend& backend) {
  // Each picture has a generator of its own: with a seed it draws exactly
  // what a run of that picture alone draws, whatever the other workers do.
  GlyphRandom random;
  TextPane pane;
  CellColours colours;
  try {
    colours = backend.ArtOf(FromArg(picture), settings.art, random, pane, settings.decodeAhead);
  } catch (const Error& e) {
    throw PictureFailure(picture, e);
  }
  WarnWhenOnlySigned(picture, pane, settings);
  // The cells' own grounds, when they have them, apart from the units' inks.
  CellColours grounds;
  if (!colours.grounds.empty()) grounds = {colours.cols, colours.rows, std::move(colours.grounds)};
  WriteArt(output, pane,
           {settings.art.colours ? &colours : nullptr, grounds.Empty() ? nullptr : &grounds},
           settings, picture, backend);
}

}  // namespace mozaikan::cli
