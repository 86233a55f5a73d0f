/*
 * Copies UTF-8 text, dropping control characters.
 */
#include "terminal/printable_text.h"

#include "base/utf8.h"

namespace mozaikan {

std::string PrintableText(std::string_view utf8) {
  std::string out;
  for (size_t at = 0; at < utf8.size();) {
    char32_t c = 0;
    const size_t length = DecodeUtf8At(utf8, at, c);
    // A byte that cannot be decoded becomes one U+FFFD, and the scan moves on by that byte only.
    if (length == 0) {
      AppendUtf8(out, U'\uFFFD');
      ++at;
      continue;
    }
    at += length;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace mozaikan
