// The character encoding of the user's locale, for text written to a
// terminal: UTF-8 under a UTF-8 locale, CP932 under a Shift-JIS one.
#pragma once

#include <string_view>

namespace mozaikan {

enum class TextEncoding { Utf8, Cp932, Other };

// The encoding a locale name says ("ja_JP.UTF-8", "ja_JP.SJIS@x", "C"); a
// bare name without a codeset, C and POSIX are Other.
TextEncoding EncodingOfLocaleName(std::string_view name);

// The encoding of the locale of the environment (LC_ALL, else LC_CTYPE, else
// LANG): its codeset when the locale is installed, else what its name says.
TextEncoding LocaleEncoding();

}  // namespace mozaikan
