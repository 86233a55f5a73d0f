// Character art for a terminal: the text with each run of one colour set by
// an ANSI SGR escape (38;5;N from the 256-colour palette, 38;2;R;G;B in full
// colour; the ground's as 48;5;N and 48;2;R;G;B), the colours reset at the
// end of every line that set one. Without
// colours, or at ColourDepth::None, the text alone, without any escape.
#pragma once

#include <string>
#include <string_view>

#include "output/colour_runs.h"

namespace mozaikan {

// text is CP932 with CR LF line breaks; the result is in UTF-8, or in CP932
// as it is when utf8 is false. Taking the escapes out gives the text in that
// encoding exactly. With grounds, each cell's ground is set as well.
std::string AnsiArt(std::string_view text, const CellColours* colours, ColourDepth depth, bool utf8,
                    const CellColours* grounds = nullptr);

}  // namespace mozaikan
