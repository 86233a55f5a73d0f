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

#include <QString>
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

// The toolkit's strings (cp932_qstring.cpp).
QString Cp932ToQString(std::string_view bytes);
// Characters outside CP932 become "?".
Bytes QStringToCp932(const QString& text);

// For text that went through a widget: where the new text keeps a prefix and
// a suffix of the old one, the old bytes of those parts are kept as they were,
// so only what the user changed is encoded again.
Bytes ReencodeEdited(const Bytes& oldBytes, const QString& oldText, const QString& newText);

// UTF-8 (file names, the command line, the terminal) and CP932. Invalid UTF-8
// bytes travel as the reserved code points, as the reserved code points travel
// as raw bytes in UTF-8 output.
Bytes Cp932FromUtf8(std::string_view utf8);
std::string Utf8FromCp932(std::string_view bytes);

}  // namespace mozaikan
