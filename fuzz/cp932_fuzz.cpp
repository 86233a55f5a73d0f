// Any byte string survives a trip through Unicode text unchanged, and any
// name of the system a trip through the program's names.
#include <cstdlib>

#include "base/cp932.h"
#include "base/cp932_qstring.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const mozaikan::Bytes bytes(reinterpret_cast<const char*>(data), size);
  const QString text = mozaikan::Cp932ToQString(bytes);
  if (mozaikan::ReencodeEdited(bytes, text, text) != bytes) std::abort();
  // Text of valid characters encodes afresh to bytes that read back as the
  // same text (a duplicate pair may turn into its canonical twin).
  bool valid = true;
  for (const QChar c : text) valid = valid && !mozaikan::IsEscape(c.unicode());
  if (valid && mozaikan::Cp932ToQString(mozaikan::QStringToCp932(text)) != text) std::abort();
  // A character typed in the middle keeps the bytes on both sides of it.
  const qsizetype mid = text.size() / 2;
  const QString edited = text.left(mid) + QChar(u'X') + text.mid(mid);
  const mozaikan::Bytes out = mozaikan::ReencodeEdited(bytes, text, edited);
  bool kept = false;
  for (size_t k = out.find('X'); !kept && k != std::string::npos; k = out.find('X', k + 1))
    kept = out.substr(0, k) + out.substr(k + 1) == bytes;
  if (!kept) std::abort();
  if (mozaikan::Utf8FromCp932Name(mozaikan::Cp932NameFromUtf8(bytes)) != bytes) std::abort();
  mozaikan::Cp932FromUtf8(mozaikan::Utf8FromCp932(bytes));
  mozaikan::Cp932FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
