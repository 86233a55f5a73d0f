/*
 * Turns art text into ArtText: lines of characters, each placed at a half-width column, taking one
 * or two columns and carrying an ink and ground colour. ReadLines splits the bytes at CR, LF or
 * CRLF and hands each line to a reader. ArtBuilder assigns columns, enforces the line and column
 * limits and measures the widest line. CP932 art takes its widths from byte counts. UTF-8 art
 * takes them from TerminalWidth and its colours from SGR escapes, parsed by an SgrColours whose
 * state lasts across lines.
 */
#include "score/art_text.h"

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/error.h"
#include "base/utf8.h"

namespace mozaikan {
namespace {

Error TooLargeArt(const std::string& what) {
  return Error::FromUtf8("文字絵が大きすぎます（" + what + "）");
}

// Collects characters line by line and checks the limits as it goes.
class ArtBuilder {
 public:
  // Columns run on from the previous character, so a wide character at column 3 puts the next at
  // 5. A character added before any line starts a new one.
  void Add(char32_t code, int width, int32_t ink = kArtInk, int32_t ground = kArtGround) {
    if (lines_.empty()) NewLine();
    std::vector<ArtCharacter>& line = lines_.back();
    const int column = column_;
    column_ += width;
    // The check comes after advancing, so a character whose right edge passes the limit is refused
    // even though it starts inside.
    if (column_ > kMaxArtColumns)
      throw TooLargeArt("1 行 " + std::to_string(kMaxArtColumns) + " 桁まで");
    line.push_back({code, column, width, ink, ground});
  }
  void NewLine() {
    // Lines are counted as they start, so text of exactly kMaxArtLines lines passes and one more
    // raises.
    if (static_cast<int>(lines_.size()) >= kMaxArtLines)
      throw TooLargeArt(std::to_string(kMaxArtLines) + " 行まで");
    lines_.emplace_back();
    column_ = 0;
  }

  ArtText Take() {
    ArtText art;
    art.lines = std::move(lines_);
    // The art's width is the furthest right edge of any line. Empty lines add nothing, so art made
    // only of them keeps columns as ArtText starts it.
    for (const auto& line : art.lines)
      if (!line.empty())
        art.columns = std::max(art.columns, line.back().column + line.back().width);
    return art;
  }

 private:
  std::vector<std::vector<ArtCharacter>> lines_;
  int column_ = 0;
};

// Walks the text line by line: each line's bytes (without its break) go to
// onLine, which adds its characters.
template <class OnLine>
ArtText ReadLines(std::string_view bytes, OnLine onLine) {
  ArtBuilder builder;
  size_t start = 0;
  // A final break starts no further line: "a\n" gives one line, "\n" alone gives one empty line,
  // and empty input gives none.
  while (start < bytes.size()) {
    size_t end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    builder.NewLine();
    onLine(builder, bytes.substr(start, end - start));
    // A CR followed directly by LF is a single break, while a lone CR or LF is a break each, so
    // "\r\r" gives two lines.
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
        bytes[end + 1] == '\n')
      ++end;
    start = end + 1;
  }
  return builder.Take();
}

// An escape sequence at s[i] (ESC, then "[" and parameters up to a final
// byte 0x40-0x7E, or one other byte): its length.
size_t EscapeLength(std::string_view s, size_t i) {
  size_t k = i + 1;
  // A lone ESC at the end of the line is one byte long, and ESC followed by anything but [ takes
  // that one byte with it.
  if (k >= s.size()) return 1;
  if (s[k] != '[') return 2;
  for (++k; k < s.size(); ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    if (b >= 0x40 && b <= 0x7E) return k + 1 - i;
  }
  // A CSI with no final byte swallows the rest of the line.
  return s.size() - i;
}

int32_t Pack(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The colours SGR escapes set, one escape after another.
struct SgrColours {
  int32_t ink = kArtInk;
  int32_t ground = kArtGround;
  bool swapped = false;

  void Apply(std::string_view escape) {
    // Only CSI sequences ending in m are read as SGR; any other escape leaves the colours as they
    // are.
    if (escape.size() < 3 || escape[1] != '[' || escape.back() != 'm') return;
    std::vector<int> p;
    int value = -1;
    // Parameters lie between the [ and the final m. An empty parameter counts as 0, so ESC[m
    // resets, and values are capped at 2^20 so long digit runs cannot overflow.
    for (size_t k = 2; k + 1 < escape.size(); ++k) {
      const char c = escape[k];
      if (c >= '0' && c <= '9') {
        value = std::min(value < 0 ? c - '0' : value * 10 + (c - '0'), 1 << 20);
      } else if (c == ';' || c == ':') {
        p.push_back(std::max(value, 0));
        value = -1;
      } else {
        return;  // private or intermediate bytes: no SGR of ours
      }
    }
    p.push_back(std::max(value, 0));
    for (size_t k = 0; k < p.size(); ++k) {
      const int n = p[k];
      int32_t* target = nullptr;
      if (n == 38 || n == 48) {
        target = n == 38 ? &ink : &ground;
        // 5;n picks a 256-colour palette entry and 2;r;g;b a direct colour, each clamped to 255; k
        // then skips the parameters used.
        if (k + 2 < p.size() && p[k + 1] == 5) {
          *target = TerminalPaletteColour(std::min(p[k + 2], 255));
          k += 2;
        } else if (k + 4 < p.size() && p[k + 1] == 2) {
          *target = Pack(std::min(p[k + 2], 255), std::min(p[k + 3], 255), std::min(p[k + 4], 255));
          k += 4;
        } else {
          // An extended colour without enough parameters ends the escape, and later parameters are
          // not applied.
          return;
        }
      } else if (n == 0) {
        *this = SgrColours();
      } else if (n == 7 || n == 27) {
        // 7 sets reverse video and 27 clears it; ink and ground themselves stay as set and are
        // swapped only when characters are added.
        swapped = n == 7;
      } else if (n == 39 || n == 49) {
        (n == 39 ? ink : ground) = n == 39 ? kArtInk : kArtGround;
      } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
        // n % 10 gives the palette slot: 31 is slot 1 and 91 is slot 9.
        ink = TerminalPaletteColour(n % 10 + (n >= 90 ? 8 : 0));
      } else if ((n >= 40 && n <= 47) || (n >= 100 && n <= 107)) {
        ground = TerminalPaletteColour(n % 10 + (n >= 100 ? 8 : 0));
      }
    }
  }
};

}  // namespace

int32_t TerminalPaletteColour(int index) {
  static const int32_t kBasic[16] = {
      Pack(0, 0, 0),       Pack(205, 0, 0),   Pack(0, 205, 0),   Pack(205, 205, 0),
      Pack(0, 0, 238),     Pack(205, 0, 205), Pack(0, 205, 205), Pack(229, 229, 229),
      Pack(127, 127, 127), Pack(255, 0, 0),   Pack(0, 255, 0),   Pack(255, 255, 0),
      Pack(92, 92, 255),   Pack(255, 0, 255), Pack(0, 255, 255), Pack(255, 255, 255)};
  // Indices below 16 come from the basic table, with negative indices clamped to 0.
  if (index < 16) return kBasic[std::max(index, 0)];
  if (index >= 232) {
    // 232 to 255 is a grey ramp in steps of 10: 232 gives 8 and 255 gives 238.
    const int v = 8 + 10 * (index - 232);
    return Pack(v, v, v);
  }
  static const int kLevels[6] = {0, 95, 135, 175, 215, 255};
  const int i = index - 16;
  // 16 to 231 form a 6 x 6 x 6 cube: index - 16 read as base-6 digits for red, green and blue. For
  // 196, i = 180 gives levels 5, 0, 0.
  return Pack(kLevels[i / 36], kLevels[(i / 6) % 6], kLevels[i % 6]);
}

// Code points in the listed ranges take two terminal columns, and every other one takes one.
int TerminalWidth(char32_t c) {
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                    (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                    (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                    (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                    (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) ||
                    (c >= 0x20000 && c <= 0x3FFFD);
  return wide ? 2 : 1;
}

ArtText ReadCp932Art(std::string_view bytes) {
  return ReadLines(bytes, [](ArtBuilder& builder, std::string_view line) {
    for (size_t i = 0; i < line.size();) {
      // A lead byte takes its trail byte with it as one unit, but a lead byte ending the line is
      // taken alone. A unit that decodes to one character is as many columns wide as it has bytes.
      const size_t length =
          IsLeadByte(static_cast<unsigned char>(line[i])) && i + 1 < line.size() ? 2 : 1;
      const QString text = Cp932ToQString(line.substr(i, length));
      // A pair that is no character decodes to two reserved points: two blanks.
      for (const QChar c : text) builder.Add(c.unicode(), text.size() == 1 ? int(length) : 1);
      i += length;
    }
  });
}

ArtText ReadUtf8Art(std::string_view bytes) {
  // Colours carry over from line to line, as in a terminal.
  SgrColours sgr;
  return ReadLines(bytes, [&sgr](ArtBuilder& builder, std::string_view line) {
    for (size_t i = 0; i < line.size();) {
      if (line[i] == '\x1b') {
        const size_t length = EscapeLength(line, i);
        sgr.Apply(line.substr(i, length));
        i += length;
        continue;
      }
      char32_t code = 0;
      const size_t length = DecodeUtf8At(line, i, code);
      // Bytes that are not valid UTF-8 show as one replacement character each, advancing a byte at
      // a time.
      if (length == 0) {
        builder.Add(0xFFFD, 1);
        ++i;
        continue;
      }
      i += length;
      // C0 and C1 control characters, tab included, take no column and are dropped.
      if (code < 0x20 || (code >= 0x7F && code < 0xA0)) continue;
      // Reverse video is applied per character here by swapping ink and ground.
      builder.Add(code, TerminalWidth(code), sgr.swapped ? sgr.ground : sgr.ink,
                  sgr.swapped ? sgr.ink : sgr.ground);
    }
  });
}

}  // namespace mozaikan
