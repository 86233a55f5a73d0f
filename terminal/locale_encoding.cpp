#include "terminal/locale_encoding.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace mozaikan {
namespace {

// A codeset's name in lower case without "-" and "_": "UTF-8" is "utf8".
std::string Folded(std::string_view codeset) {
  std::string folded;
  for (const char c : codeset)
    if (c != '-' && c != '_') folded.push_back(static_cast<char>(std::tolower(c)));
  return folded;
}

TextEncoding EncodingOfCodeset(std::string_view codeset) {
  const std::string c = Folded(codeset);
  if (c == "utf8") return TextEncoding::Utf8;
  if (c == "sjis" || c == "shiftjis" || c == "cp932" || c == "windows31j" || c == "mskanji" ||
      c == "pck")
    return TextEncoding::Cp932;
  return TextEncoding::Other;
}

// The locale name the environment gives for character types.
std::string_view EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "";
}

}  // namespace

TextEncoding EncodingOfLocaleName(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return TextEncoding::Other;
  const std::string_view codeset = name.substr(dot + 1);
  return EncodingOfCodeset(codeset.substr(0, codeset.find('@')));
}

TextEncoding LocaleEncoding() {
  if (const locale_t locale = newlocale(LC_CTYPE_MASK, "", nullptr)) {
    const TextEncoding encoding = EncodingOfCodeset(nl_langinfo_l(CODESET, locale));
    freelocale(locale);
    return encoding;
  }
  // Not installed: the name still says what the terminal expects.
  return EncodingOfLocaleName(EnvironmentLocale());
}

}  // namespace mozaikan
