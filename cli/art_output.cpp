#include "cli/art_output.h"

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "base/cp932.h"
#include "cli/convert_job.h"
#include "cli/output_file.h"
#include "cli/picture_backend.h"
#include "output/ansi_art.h"
#include "output/character_art.h"
#include "output/html_art.h"
#include "output/svg_art.h"

namespace mozaikan::cli {
namespace {

void WriteText(const std::string& output, const TextPane& pane, const CellColours* colours,
               const ConvertSettings& settings) {
  if (colours)
    return WriteOutput(output, AnsiArt(pane.Text(), colours, settings.colour, settings.utf8));
  // The art goes out as the pane's own pieces, never joined into one copy.
  if (!settings.utf8) return WriteOutput(output, pane.Parts());
  WriteOutput(output, Utf8FromCp932(pane.Text()));
}

}  // namespace

void WriteArt(const std::string& output, const TextPane& pane, const CellColours* colours,
              const ConvertSettings& settings, const std::string& picture,
              const PictureBackend& backend) {
  const std::string& format = settings.format;
  if (format == "text") return WriteText(output, pane, colours, settings);
  const ColourDepth depth = colours ? settings.colour : ColourDepth::None;
  if (format == "html")
    return WriteOutput(output, HtmlArt(pane.Text(), colours, depth, settings.art.background,
                                       settings.cell, picture));
  if (format == "svg")
    return WriteOutput(output,
                       SvgArt(pane.Text(), colours, depth, settings.art.background, settings.cell));
  // Pictures are drawn in the colours a form of ColourDepth shows.
  CellColours shown;
  if (colours) {
    shown = *colours;
    if (depth == ColourDepth::Palette256)
      for (int32_t& c : shown.colours) c = Xterm256Colour(Xterm256Index(c));
  }
  const ArtLook look{settings.art.background, colours ? &shown : nullptr};
  WriteOutput(output, backend.ArtPicture(pane, look, settings.cell, format == "png"));
}

}  // namespace mozaikan::cli
