// Code page 932 (Shift-JIS as Windows writes it) and Unicode.
//
// Every byte string maps to a Unicode text and back without loss: bytes that
// do not form a CP932 character (a lone lead byte, an unassigned pair, the
// single bytes 0x80, 0xA0 and 0xFD to 0xFF) become the reserved code points
// U+DC80 to U+DCFF, one for each byte, and turn back into that byte. Valid
// CP932 pairs that share their Unicode character with another pair (the NEC
// and IBM duplicates) decode to the shared character; encoding picks the
// canonical pair, so widgets keep the original bytes of unedited text (see
// ReencodeEdited).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace mozaikan {

// The reserved code point that stands for a byte that is not CP932 text.
constexpr char16_t EscapeFor(unsigned char b) { return static_cast<char16_t>(0xDC00 + b); }
constexpr bool IsEscape(char32_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// The same mapping without the toolkit: UTF-16 text (characters outside
// CP932 become "?"), and the byte offset where each character of the text
// starts.
std::u16string Utf16FromCp932(std::string_view bytes);
Bytes Cp932FromUtf16(std::u16string_view text);
std::vector<size_t> Cp932CharacterStarts(std::string_view bytes);

// UTF-8 (file names, the command line, the terminal) and CP932. Invalid UTF-8
// bytes travel as the reserved code points, as the reserved code points travel
// as raw bytes in UTF-8 output.
Bytes Cp932FromUtf8(std::string_view utf8);
std::string Utf8FromCp932(std::string_view bytes);

// File names as the system has them. In a name made by Cp932NameFromUtf8, a
// character that CP932 cannot hold (the "é" of "café.jpg") and a byte that is
// not UTF-8 are kept as the byte 0xFD, which is never CP932 text, followed by
// six capital hexadecimal digits of the character (of a byte: its reserved
// code point), so the name turns back into the system's exactly. The escape
// is plain bytes to every rule on names: no ".", "/" or "\", no lead byte.
Bytes Cp932NameFromUtf8(std::string_view utf8);
// A name's UTF-8, or the UTF-8 of a message that holds a name: escapes turn
// back into what they stand for, everything else as Utf8FromCp932 does.
std::string Utf8FromCp932Name(std::string_view bytes);
// True when every character of the UTF-8 text has a CP932 character (invalid
// UTF-8 bytes have none).
bool HoldsInCp932(std::string_view utf8);
// True when the bytes are well-formed UTF-8, and when they are CP932 text
// (no byte that stands for itself).
bool IsUtf8(std::string_view bytes);
bool IsCp932(std::string_view bytes);

}  // namespace mozaikan
