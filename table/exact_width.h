// The units a terminal draws exactly two columns wide, whatever its setting
// for characters of ambiguous width: a two-byte character of East Asian
// Width W or F, or two printable single-byte characters (ASCII, half-width
// katakana). Greek, Cyrillic, box drawing and signs such as ○ and × are
// ambiguous: most terminals draw them one column wide, and a row of them
// comes out shorter than the others.
#pragma once

#include <string_view>

#include "table/glyph_table.h"

namespace mozaikan {

// True when the two CP932 bytes of a unit are drawn exactly two columns wide.
bool IsExactWidthUnit(std::string_view unit);

// The table with only its units of exact width: each cell keeps those of its
// candidates; a cell left without any (that had some) takes the exact-width
// candidates of the same class in the nearest row that has them, the row
// above first on a tie. Densities and MaxRow stay.
GlyphTable ExactWidthTable(const GlyphTable& table);

}  // namespace mozaikan
