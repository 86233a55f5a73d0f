/*
 * Helpers shared by the HTML and SVG output. AppendMarkupText decodes UTF-8 one sequence at a time
 * and either escapes, replaces or copies it. TextPictureFor counts a CP932 text's columns and rows
 * and hands them to CellPictureFor.
 */
#include "output/markup.h"

#include <algorithm>

#include "base/utf8.h"

namespace mozaikan {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

}  // namespace

const char kArtFontStack[] =
    "'IPAGothic','IPAゴシック','Noto Sans Mono CJK JP','MS Gothic','ＭＳ ゴシック',"
    "'Osaka-Mono',monospace";

void AppendMarkupText(std::string& out, std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const char c = utf8[i];
    char32_t code;
    const size_t n = DecodeUtf8At(utf8, i, code);
    // A byte that starts no valid sequence becomes U+FFFD, and only that byte is skipped, so
    // decoding resumes at the next one.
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
  // A final CR LF adds no row: "a" CR LF counts one row, "a" CR LF "b" two.
  for (size_t at = 0; at < text.size(); ++rows) {
    const size_t brk = text.find("\r\n", at);
    at = brk == std::string_view::npos ? text.size() : brk + 2;
  }
  // Columns are the first line's bytes halved, a full-width unit being two bytes, e.g. "ＡＢ" gives
  // 4 bytes and 2 columns; empty text is clamped to 1 by 1.
  const int64_t cols = static_cast<int64_t>(firstLine / 2);
  return CellPictureFor(static_cast<int32_t>(std::clamp<int64_t>(cols, 1, INT32_MAX)),
                        static_cast<int32_t>(std::clamp<int64_t>(rows, 1, INT32_MAX)), cell);
}

}  // namespace mozaikan
