// The application's title, which heads its message boxes.
#pragma once

#include <QString>

namespace mozaikan {

// The program file's name without its folder, cut at its first ".", every
// letter after the first in lower case: "/usr/bin/mozaikan" gives
// "mozaikan", "MOZAIKAN.EXE" gives "Mozaikan".
QString ApplicationTitle(const QString& programPath);

}  // namespace mozaikan
