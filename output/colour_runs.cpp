/*
 * Turns a CP932 text into lines of colour runs. ColourLines cuts the text at each CR LF and passes
 * each line, with its row number, to RunsOfLine. RunsOfLine walks the line by whole characters and
 * merges neighbours whose shown colour and ground match. At the 256-colour depth, each cell colour
 * is snapped to the nearest xterm palette entry (Xterm256Index, then back through Xterm256Colour),
 * so runs merge on the colour that will be written. HexColour formats a packed colour as #rrggbb.
 */
#include "output/colour_runs.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "art/cell_colours.h"
#include "base/cp932.h"

namespace mozaikan {
namespace {

// The six channel levels of xterm's colour cube, indexed 0 to 5 along each of red, green and blue.
constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};

int Red(int32_t c) { return c & 0xFF; }
int Green(int32_t c) { return (c >> 8) & 0xFF; }
int Blue(int32_t c) { return (c >> 16) & 0xFF; }
int32_t Pack(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// On a tie the lower index wins, since only a strictly smaller distance replaces best: v = 115 is
// 20 from both 95 and 135, giving index 1.
int NearestCubeLevel(int v) {
  int best = 0;
  for (int i = 1; i < 6; ++i)
    if (std::abs(kCubeLevels[i] - v) < std::abs(kCubeLevels[best] - v)) best = i;
  return best;
}

// Squared RGB distance; its largest value, 3 * 255 * 255 = 195075, fits an int.
int Distance(int32_t a, int32_t b) {
  const int dr = Red(a) - Red(b), dg = Green(a) - Green(b), db = Blue(a) - Blue(b);
  return dr * dr + dg * dg + db * db;
}

// Colours that map to the same palette index come out equal here, so they fall into one run.
int32_t ShownColour(int32_t colour, ColourDepth depth) {
  if (colour == kNoColour || depth == ColourDepth::Full) return colour;
  return Xterm256Colour(Xterm256Index(colour));
}

// Splits one line into runs of characters of one colour.
std::vector<ColourRun> RunsOfLine(std::string_view line, int row, const CellColours* colours,
                                  ColourDepth depth, const CellColours* grounds) {
  std::vector<ColourRun> runs;
  if (line.empty()) return runs;
  // The whole line is one uncoloured run, with its ground left at kNoColour even when grounds are
  // given.
  if (!colours || depth == ColourDepth::None) return {ColourRun{line, kNoColour}};
  const std::vector<size_t> starts = Cp932CharacterStarts(line);
  for (size_t k = 0; k < starts.size(); ++k) {
    const size_t at = starts[k], end = k + 1 < starts.size() ? starts[k + 1] : line.size();
    // A cell is two bytes wide: a two-byte character at offset 6 and a one-byte character at
    // offset 7 both lie in column 3.
    const int col = static_cast<int>(at / 2);
    const int32_t colour = ShownColour(colours->At(row, col, kNoColour), depth);
    const int32_t ground =
        grounds ? ShownColour(grounds->At(row, col, kNoColour), depth) : kNoColour;
    // Extending recovers the last run's start offset from its pointer into line and re-cuts it up
    // to this character's end, so a run stays one contiguous view of the line.
    if (!runs.empty() && runs.back().colour == colour && runs.back().ground == ground) {
      runs.back().bytes = line.substr(runs.back().bytes.data() - line.data(),
                                      end - (runs.back().bytes.data() - line.data()));
    } else {
      runs.push_back({line.substr(at, end - at), colour, ground});
    }
  }
  return runs;
}

}  // namespace

// Chooses between the nearest cube entry and the nearest grey by squared distance; ties go to the
// cube. For example, (128,128,128) maps to cube index 102, which is 135 grey at distance 147; grey
// step 12 gives index 244, which is exactly 128, so 244 wins.
int Xterm256Index(int32_t colour) {
  const int r = NearestCubeLevel(Red(colour)), g = NearestCubeLevel(Green(colour)),
            b = NearestCubeLevel(Blue(colour));
  const int cube = 16 + 36 * r + 6 * g + b;
  // The grey ramp: 8, 18, ..., 238 at indexes 232 to 255.
  const int mean = (Red(colour) + Green(colour) + Blue(colour)) / 3;
  // Puts the mean onto the ramp 8 + 10 * step, clamped to steps 0..23; for mean 128, (128 - 3) /
  // 10 = 12.
  const int step = std::min(23, std::max(0, (mean - 3) / 10));
  const int grey = 232 + step;
  return Distance(Xterm256Colour(grey), colour) < Distance(Xterm256Colour(cube), colour) ? grey
                                                                                         : cube;
}

// Indexes from 232 upward are greys; below that, index minus 16 is read as three base-6 digits for
// red, green and blue.
int32_t Xterm256Colour(int index) {
  if (index >= 232) {
    const int v = 8 + 10 * (index - 232);
    return Pack(v, v, v);
  }
  const int i = index - 16;
  return Pack(kCubeLevels[i / 36], kCubeLevels[(i / 6) % 6], kCubeLevels[i % 6]);
}

std::vector<ColourLine> ColourLines(std::string_view text, const CellColours* colours,
                                    ColourDepth depth, const CellColours* grounds) {
  std::vector<ColourLine> lines;
  int row = 0;
  // Empty text gives no lines. A text ending in CR LF gives no empty last line, because the loop
  // stops once at reaches the end; that line's endsWithBreak records the break instead.
  for (size_t at = 0; at < text.size(); ++row) {
    const size_t brk = text.find("\r\n", at);
    const size_t end = brk == std::string_view::npos ? text.size() : brk;
    lines.push_back({RunsOfLine(text.substr(at, end - at), row, colours, depth, grounds),
                     brk != std::string_view::npos});
    at = brk == std::string_view::npos ? text.size() : brk + 2;
  }
  return lines;
}

std::string HexColour(int32_t colour) {
  static const char digits[] = "0123456789abcdef";
  std::string hex = "#";
  for (const int v : {Red(colour), Green(colour), Blue(colour)}) {
    // v is 0..255, so v >> 4 and v & 15 each select one hex digit.
    hex.push_back(digits[v >> 4]);
    hex.push_back(digits[v & 15]);
  }
  return hex;
}

}  // namespace mozaikan
