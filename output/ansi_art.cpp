/*
 * Turns CP932 art into terminal text. ColourLines splits the text into lines of runs that share an
 * ink and a ground, and AnsiArt writes an SGR escape only where a run's ink or ground differs from
 * the one last set on that line, converting each run's bytes to UTF-8 when asked. Each line starts
 * again from the terminal's own colours, and only a line that set some colour ends with a reset
 * before its break.
 */
#include "output/ansi_art.h"

#include <vector>

#include "base/cp932.h"

namespace mozaikan {
namespace {

// The parameters that set a colour: `plain` (the terminal's own) for
// characters without a colour of their own, else `base` followed by 5;N
// (palette) or 2;R;G;B.
std::string ColourParameters(int32_t colour, ColourDepth depth, const char* base,
                             const char* plain) {
  if (colour == kNoColour) return plain;
  if (depth == ColourDepth::Palette256)
    return std::string(base) + ";5;" + std::to_string(Xterm256Index(colour));
  // Colours are packed 0x00BBGGRR, so 0x0000FF80 gives 2;128;255;0.
  return std::string(base) + ";2;" + std::to_string(colour & 0xFF) + ";" +
         std::to_string((colour >> 8) & 0xFF) + ";" + std::to_string((colour >> 16) & 0xFF);
}

}  // namespace

std::string AnsiArt(std::string_view text, const CellColours* colours, ColourDepth depth, bool utf8,
                    const CellColours* grounds) {
  std::string out;
  out.reserve(text.size() * (utf8 ? 2 : 1));
  for (const ColourLine& line : ColourLines(text, colours, depth, grounds)) {
    int32_t ink = kNoColour, ground = kNoColour;
    bool coloured = false;
    for (const ColourRun& run : line.runs) {
      std::string set;
      // The assignment inside the call records what was set, so the next run is compared with it.
      if (run.colour != ink) set = ColourParameters(ink = run.colour, depth, "38", "39");
      if (run.ground != ground)
        set += (set.empty() ? "" : ";") + ColourParameters(ground = run.ground, depth, "48", "49");
      if (!set.empty()) out += "\033[" + set + "m";
      // Plain lines stay free of the closing reset.
      coloured = coloured || run.colour != kNoColour || run.ground != kNoColour;
      out += utf8 ? Utf8FromCp932(run.bytes) : std::string(run.bytes);
    }
    if (coloured) out += "\033[0m";
    if (line.endsWithBreak) out += "\r\n";
  }
  return out;
}

}  // namespace mozaikan
