// Writing a picture's art in the format of mozaikan-cli convert: text (CP932
// or UTF-8, with ANSI colour escapes when the art has colours), an HTML page,
// an SVG picture, or a PNG or JPEG picture drawn by the full program.
#pragma once

#include <string>

namespace mozaikan {
class TextPane;
struct CellColours;
}  // namespace mozaikan

namespace mozaikan::cli {

class PictureBackend;
struct ConvertSettings;

// The colours of the art's cells: each unit's, and each cell's ground when
// the cells have grounds of their own.
struct ArtColours {
  const CellColours* inks = nullptr;
  const CellColours* grounds = nullptr;
};

// Writes the signed art of the pane, its cells in the colours when given, to
// output ("-" for standard output); the picture's name (as given) is the
// HTML page's title. Pictures are drawn by the backend.
void WriteArt(const std::string& output, const TextPane& pane, const ArtColours& colours,
              const ConvertSettings& settings, const std::string& picture,
              const PictureBackend& backend);

}  // namespace mozaikan::cli
