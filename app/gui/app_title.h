// The application's title, which heads its message boxes.
#pragma once

#include <QString>

namespace mozaikan {

// The program file's name without its folder, cut at its first ".", its first
// letter in upper case and every letter after it in lower case:
// "/usr/bin/mozaikan" gives "Mozaikan", "MOZAIKAN.EXE" gives "Mozaikan".
QString ApplicationTitle(const QString& programPath);

}  // namespace mozaikan
