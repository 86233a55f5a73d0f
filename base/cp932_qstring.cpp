/*
 * Bridges CP932 bytes and QString by reading the UTF-16 buffers of cp932.cpp as QChar data.
 * ReencodeEdited keeps the unchanged head and tail of edited text byte for byte, so duplicate
 * pairs and escapes outside the edit are kept, and only the middle is encoded again.
 */
#include "base/cp932_qstring.h"

#include <vector>

#include "base/cp932.h"

namespace mozaikan {

QString Cp932ToQString(std::string_view bytes) {
  const std::u16string text = Utf16FromCp932(bytes);
  // QChar and char16_t are both 16-bit units, so the buffer is taken as is.
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

Bytes QStringToCp932(const QString& text) {
  return Cp932FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                            static_cast<size_t>(text.size())));
}

QString Cp932NamesToQString(std::string_view bytes) {
  // The escape's byte 0xFD is never CP932 text.
  if (bytes.find('\xFD') == std::string_view::npos) return Cp932ToQString(bytes);
  const std::string utf8 = Utf8FromCp932Name(bytes);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Bytes ReencodeEdited(const Bytes& oldBytes, const QString& oldText, const QString& newText) {
  if (newText == oldText) return oldBytes;
  // Byte offset of every character of the old text, and its end.
  std::vector<size_t> offsets = Cp932CharacterStarts(oldBytes);
  // The offsets fit oldText only when oldBytes decode exactly to it; otherwise the whole new text
  // is encoded afresh.
  if (offsets.size() != static_cast<size_t>(oldText.size()) || Cp932ToQString(oldBytes) != oldText)
    return QStringToCp932(newText);
  offsets.push_back(oldBytes.size());

  const qsizetype oldN = oldText.size(), newN = newText.size();
  qsizetype prefix = 0;
  while (prefix < oldN && prefix < newN && oldText[prefix] == newText[prefix]) ++prefix;
  qsizetype suffix = 0;
  // The suffix is limited so that it never overlaps the prefix: "abc" to "aXc" gives prefix 1,
  // suffix 1 and middle "X".
  while (suffix < oldN - prefix && suffix < newN - prefix &&
         oldText[oldN - 1 - suffix] == newText[newN - 1 - suffix])
    ++suffix;
  // Keep surrogate pairs of the new text whole.
  if (prefix > 0 && prefix < newN && newText[prefix].isLowSurrogate()) --prefix;
  if (suffix > 0 && newN - suffix > 0 && newText[newN - suffix].isLowSurrogate()) --suffix;

  Bytes out = oldBytes.substr(0, offsets[static_cast<size_t>(prefix)]);
  out += QStringToCp932(newText.mid(prefix, newN - prefix - suffix));
  // offsets holds oldN + 1 entries after the end was appended, so oldN - suffix is always a valid
  // index.
  out += oldBytes.substr(offsets[static_cast<size_t>(oldN - suffix)]);
  return out;
}

}  // namespace mozaikan
