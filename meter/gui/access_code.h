// The builder access code: the text of the classification page's input line
// that makes its Save button open the table builder page instead of saving.
// It is a setting of the program's settings file (QSettings, organisation
// and application "Mozaikan"; on Linux ~/.config/Mozaikan/Mozaikan.conf),
// key "builder/accessCode", "Tanbeiku" when the key is missing. It is read
// afresh each time it is asked for.
#pragma once

#include <optional>

#include "base/bytes.h"

namespace mozaikan {

inline constexpr char kAccessCodeKey[] = "builder/accessCode";
inline constexpr char kDefaultAccessCode[] = "Tanbeiku";

// The code as CP932 bytes; none when the setting is empty, which closes the
// builder page (an empty input line then saves as any other text does).
std::optional<Bytes> BuilderAccessCode();

}  // namespace mozaikan
