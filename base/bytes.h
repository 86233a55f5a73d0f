// Byte strings: all text of the program is a counted string of CP932 bytes.
// Lengths and positions are in bytes; a unit is two bytes.
#pragma once

#include <string>
#include <string_view>

namespace mozaikan {

using Bytes = std::string;

// True for a CP932 lead byte (the first byte of a two-byte character).
constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Unit n of a text (n counted from 1): its bytes 2n - 1 and 2n. Where the text
// ends after byte 2n - 1 it is that one byte; where it ends earlier it is
// empty; for n below 1 it is the first two bytes.
inline Bytes UnitAt(std::string_view text, long long n) {
  if (n < 1) n = 1;
  const unsigned long long start = 2ULL * static_cast<unsigned long long>(n) - 2;
  if (start >= text.size()) return Bytes();
  return Bytes(text.substr(start, 2));
}

}  // namespace mozaikan
