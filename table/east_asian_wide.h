// Whether a terminal draws a character two columns wide whatever its setting
// for characters of ambiguous width: East Asian Width W (wide) or F
// (full-width). Answers for the characters CP932 holds; the table behind it
// is generated (tools/make_wide_ranges.py).
#pragma once

namespace mozaikan {

bool IsEastAsianWide(char32_t c);

}  // namespace mozaikan
