/*
 * Writes a converted pane in the format settings name. Text goes through WriteText: ANSI escapes
 * when there are inks, else the pane's CP932 parts, else UTF-8. HTML and SVG take the colours with
 * their depth. Any other format is drawn by the backend after the colours are reduced to what the
 * depth shows.
 */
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

void WriteText(const std::string& output, const TextPane& pane, const ArtColours& colours,
               const ConvertSettings& settings) {
  // With inks the art is always ANSI text, in CP932 or UTF-8 as settings.utf8 says.
  if (colours.inks)
    return WriteOutput(output, AnsiArt(pane.Text(), colours.inks, settings.colour, settings.utf8,
                                       colours.grounds));
  // The art goes out as the pane's own pieces, never joined into one copy.
  if (!settings.utf8) return WriteOutput(output, pane.Parts());
  // The UTF-8 form is converted from the pane's whole text, so it is one joined copy.
  WriteOutput(output, Utf8FromCp932(pane.Text()));
}

// The colours as a form of the depth shows them.
CellColours Shown(const CellColours* colours, ColourDepth depth) {
  CellColours shown;
  if (!colours) return shown;
  shown = *colours;
  // For Palette256 each colour is replaced by the colour its xterm index maps back to; other
  // depths keep the colours as they are.
  if (depth == ColourDepth::Palette256)
    for (int32_t& c : shown.colours) c = Xterm256Colour(Xterm256Index(c));
  return shown;
}

}  // namespace

void WriteArt(const std::string& output, const TextPane& pane, const ArtColours& colours,
              const ConvertSettings& settings, const std::string& picture,
              const PictureBackend& backend) {
  const std::string& format = settings.format;
  if (format == "text") return WriteText(output, pane, colours, settings);
  // Without inks the depth is None whatever settings.colour says.
  const ColourDepth depth = colours.inks ? settings.colour : ColourDepth::None;
  if (format == "html")
    return WriteOutput(output, HtmlArt(pane.Text(), colours.inks, depth, settings.art.background,
                                       settings.cell, picture, colours.grounds));
  if (format == "svg")
    return WriteOutput(output, SvgArt(pane.Text(), colours.inks, depth, settings.art.background,
                                      settings.cell, colours.grounds));
  // Pictures are drawn in the colours a form of ColourDepth shows.
  const CellColours inks = Shown(colours.inks, depth), grounds = Shown(colours.grounds, depth);
  // The pointers refer to the local copies, which live until WriteOutput returns; nullptr stays
  // nullptr, so an empty Shown result is never passed on.
  const ArtLook look{settings.art.background, colours.inks ? &inks : nullptr,
                     colours.grounds ? &grounds : nullptr};
  // Only the format "png" passes true; any other format reaching here, such as "jpeg", passes
  // false.
  WriteOutput(output, backend.ArtPicture(pane, look, settings.cell, format == "png"));
}

}  // namespace mozaikan::cli
