// Character art read for scoring: lines of characters, each character with
// the number of half-width columns it takes (1 or 2).
//
// CP932 art: a two-byte character takes two columns, a single byte one.
// UTF-8 art of a terminal: East Asian wide characters take two columns,
// everything else one; terminal escape sequences (ESC [ ... final byte) and
// control characters draw nothing; bytes that are not UTF-8 become U+FFFD.
// Lines end at LF, CR LF or a lone CR; a last line break does not start a
// line of its own.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace mozaikan {

struct ArtCharacter {
  char32_t code = 0;
  int column = 0;  // the first half-width column it covers
  int width = 1;   // 1 or 2 half-width columns
};

struct ArtText {
  std::vector<std::vector<ArtCharacter>> lines;
  int columns = 0;  // half-width columns of the widest line
};

// Limits checked while reading, before the drawing allocates anything.
constexpr int kMaxArtLines = 4096;
constexpr int kMaxArtColumns = 8192;
constexpr uint64_t kMaxArtFileBytes = uint64_t{16} << 20;

// Art over the limits raises "文字絵が大きすぎます（...）".
ArtText ReadCp932Art(std::string_view bytes);
ArtText ReadUtf8Art(std::string_view bytes);

// The columns a Unicode character takes in a terminal: 2 for East Asian wide
// and full-width characters, 1 otherwise.
int TerminalWidth(char32_t c);

}  // namespace mozaikan
