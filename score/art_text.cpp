#include "score/art_text.h"

#include <QString>
#include <string>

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
  void Add(char32_t code, int width) {
    if (lines_.empty()) NewLine();
    std::vector<ArtCharacter>& line = lines_.back();
    const int column = column_;
    column_ += width;
    if (column_ > kMaxArtColumns)
      throw TooLargeArt("1 行 " + std::to_string(kMaxArtColumns) + " 桁まで");
    line.push_back({code, column, width});
  }
  void NewLine() {
    if (static_cast<int>(lines_.size()) >= kMaxArtLines)
      throw TooLargeArt(std::to_string(kMaxArtLines) + " 行まで");
    lines_.emplace_back();
    column_ = 0;
  }

  ArtText Take() {
    ArtText art;
    art.lines = std::move(lines_);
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
  while (start < bytes.size()) {
    size_t end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    builder.NewLine();
    onLine(builder, bytes.substr(start, end - start));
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
  if (k >= s.size()) return 1;
  if (s[k] != '[') return 2;
  for (++k; k < s.size(); ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    if (b >= 0x40 && b <= 0x7E) return k + 1 - i;
  }
  return s.size() - i;
}

}  // namespace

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
  return ReadLines(bytes, [](ArtBuilder& builder, std::string_view line) {
    for (size_t i = 0; i < line.size();) {
      if (line[i] == '\x1b') {
        i += EscapeLength(line, i);
        continue;
      }
      char32_t code = 0;
      const size_t length = DecodeUtf8At(line, i, code);
      if (length == 0) {
        builder.Add(0xFFFD, 1);
        ++i;
        continue;
      }
      i += length;
      if (code < 0x20 || (code >= 0x7F && code < 0xA0)) continue;
      builder.Add(code, TerminalWidth(code));
    }
  });
}

}  // namespace mozaikan
