#include "output/markup.h"

#include <algorithm>

namespace mozaikan {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at the start of s; 0 when
// there is none.
size_t SequenceLength(std::string_view s) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) return 1;
  const size_t n = lead > 0xF4 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (n == 0 || s.size() < n) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((b(i) & 0xC0) != 0x80) return 0;
  uint32_t c = lead & (0xFF >> (n + 1));
  for (size_t i = 1; i < n; ++i) c = (c << 6) | (b(i) & 0x3F);
  const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

const char kArtFontStack[] =
    "'IPAGothic','IPAゴシック','Noto Sans Mono CJK JP','MS Gothic','ＭＳ ゴシック',"
    "'Osaka-Mono',monospace";

void AppendMarkupText(std::string& out, std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const char c = utf8[i];
    const size_t n = SequenceLength(utf8.substr(i));
    if (n == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n') ||
               c == 0x7F) {
      out += kReplacement;
    } else {
      out.append(utf8, i, n);
    }
    i += n;
  }
}

CellPicture TextPictureFor(std::string_view text, int32_t cell) {
  const size_t firstBreak = text.find("\r\n");
  const size_t firstLine = firstBreak == std::string_view::npos ? text.size() : firstBreak;
  int64_t rows = 0;
  for (size_t at = 0; at < text.size(); ++rows) {
    const size_t brk = text.find("\r\n", at);
    at = brk == std::string_view::npos ? text.size() : brk + 2;
  }
  const int64_t cols = static_cast<int64_t>(firstLine / 2);
  return CellPictureFor(static_cast<int32_t>(std::clamp<int64_t>(cols, 1, INT32_MAX)),
                        static_cast<int32_t>(std::clamp<int64_t>(rows, 1, INT32_MAX)), cell);
}

}  // namespace mozaikan
