// CP932 and the toolkit's strings, for the widgets. The rest of the mapping
// (cp932.h) needs no toolkit, so the command line's conversion does not load it.
#pragma once

#include <QString>
#include <string_view>

#include "base/bytes.h"

namespace mozaikan {

QString Cp932ToQString(std::string_view bytes);
// Characters outside CP932 become "?".
Bytes QStringToCp932(const QString& text);

// Text that may hold names as the system has them (see Cp932NameFromUtf8):
// each escape shows as the character it keeps, the rest as Cp932ToQString.
QString Cp932NamesToQString(std::string_view bytes);

// For text that went through a widget: where the new text keeps a prefix and
// a suffix of the old one, the old bytes of those parts are kept as they were,
// so only what the user changed is encoded again.
Bytes ReencodeEdited(const Bytes& oldBytes, const QString& oldText, const QString& newText);

}  // namespace mozaikan
