// UTF-8 one character at a time: the decoder and the encoder that the CP932
// conversions and the reading of a terminal's art share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mozaikan {

// The length of the UTF-8 sequence at s[at], with its code point in code; 0,
// code untouched, when the bytes there are not one well-formed sequence (a
// stray or missing continuation byte, an overlong form, a surrogate, a point
// past U+10FFFF, a sequence cut short by the end).
size_t DecodeUtf8At(std::string_view s, size_t at, char32_t& code);

// Appends c (at most U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace mozaikan
