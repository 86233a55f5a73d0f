// Character art as lines of runs of one colour: what the coloured text forms
// (ANSI, HTML, SVG) write, each run once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mozaikan {

struct CellColours;

// How many colours a coloured form may use: none, the 256 of xterm's palette
// (its 6 x 6 x 6 cube and 24 greys, indexes 16 to 255) or any 24-bit colour.
enum class ColourDepth { None, Palette256, Full };

// The palette's index nearest to a colour (0x00BBGGRR), and an index's colour.
int Xterm256Index(int32_t colour);
int32_t Xterm256Colour(int index);

// Whole characters of a line (CP932) in one colour on one ground, packed
// 0x00BBGGRR; kNoColour where the text has none of its own.
constexpr int32_t kNoColour = -1;
struct ColourRun {
  std::string_view bytes;
  int32_t colour = kNoColour;
  int32_t ground = kNoColour;
};

struct ColourLine {
  std::vector<ColourRun> runs;  // none for an empty line
  bool endsWithBreak = false;   // a CR LF follows
};

// The lines of a CP932 text (line break CR LF) split into runs. A character
// takes the colour of the cell its first byte lies in (the line's row, its
// byte offset div 2), as the depth gives it; with ColourDepth::None, without
// colours and beyond their grid, kNoColour. Its ground is the cell's in the
// grounds, when given, the same way. The runs' bytes, with a CR LF after each
// line that has one, are the text exactly.
std::vector<ColourLine> ColourLines(std::string_view text, const CellColours* colours,
                                    ColourDepth depth, const CellColours* grounds = nullptr);

// "#rrggbb" of a colour packed 0x00BBGGRR.
std::string HexColour(int32_t colour);

}  // namespace mozaikan
