// Character art read for scoring: lines of characters, each character with
// the number of half-width columns it takes (1 or 2).
//
// CP932 art: a two-byte character takes two columns, a single byte one.
// UTF-8 art of a terminal: East Asian wide characters take two columns,
// everything else one; terminal escape sequences (ESC [ ... final byte) and
// control characters draw nothing, but SGR escapes (ESC [ ... m) colour the
// characters after them as a terminal does: ink by 30-37, 90-97, 38;5;N and
// 38;2;R;G;B, ground by 40-47, 100-107, 48;5;N and 48;2;R;G;B, 39, 49 and 0
// back to the art's own, 7 and 27 swap them; bytes that are not UTF-8 become
// U+FFFD.
// Lines end at LF, CR LF or a lone CR; a last line break does not start a
// line of its own.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace mozaikan {

// A colour of the art packed 0x00BBGGRR, or the ink or the ground the art
// is drawn in when it sets none.
constexpr int32_t kArtInk = -1;
constexpr int32_t kArtGround = -2;

struct ArtCharacter {
  char32_t code = 0;
  int column = 0;  // the first half-width column it covers
  int width = 1;   // 1 or 2 half-width columns
  int32_t ink = kArtInk;
  int32_t ground = kArtGround;
};

struct ArtText {
  std::vector<std::vector<ArtCharacter>> lines;
  int columns = 0;  // half-width columns of the widest line
};

// The colour (0x00BBGGRR) of an index of a terminal's 256-colour palette as
// xterm sets it: 16 basic colours, a 6 x 6 x 6 cube and 24 greys.
int32_t TerminalPaletteColour(int index);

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
