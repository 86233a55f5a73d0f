#include "output/ansi_art.h"

#include <vector>

#include "base/cp932.h"

namespace mozaikan {
namespace {

std::string Sgr(int32_t colour, ColourDepth depth) {
  // Characters without a colour of their own take the terminal's.
  if (colour == kNoColour) return "\033[39m";
  if (depth == ColourDepth::Palette256)
    return "\033[38;5;" + std::to_string(Xterm256Index(colour)) + "m";
  return "\033[38;2;" + std::to_string(colour & 0xFF) + ";" + std::to_string((colour >> 8) & 0xFF) +
         ";" + std::to_string((colour >> 16) & 0xFF) + "m";
}

}  // namespace

std::string AnsiArt(std::string_view text, const CellColours* colours, ColourDepth depth,
                    bool utf8) {
  std::string out;
  out.reserve(text.size() * (utf8 ? 2 : 1));
  for (const ColourLine& line : ColourLines(text, colours, depth)) {
    int32_t current = kNoColour;
    bool coloured = false;
    for (const ColourRun& run : line.runs) {
      if (run.colour != current) out += Sgr(current = run.colour, depth);
      coloured = coloured || run.colour != kNoColour;
      out += utf8 ? Utf8FromCp932(run.bytes) : std::string(run.bytes);
    }
    if (coloured) out += "\033[0m";
    if (line.endsWithBreak) out += "\r\n";
  }
  return out;
}

}  // namespace mozaikan
