// The program's two fonts: the proportional "ＭＳ Ｐゴシック" of the window
// and its controls, and the fixed-pitch "ＭＳ ゴシック" of the text pane and
// the classification page's fields. Where they are missing, the IPA fonts of
// the same design stand in for them.
#pragma once

#include <QFont>

namespace mozaikan {

inline constexpr char kPGothic[] = "ＭＳ Ｐゴシック";
inline constexpr char kGothic[] = "ＭＳ ゴシック";

// Makes the IPA fonts stand in for the program's fonts where those are missing.
void InstallFontSubstitutes();

// A font by its character height in pixels (without internal leading).
QFont FontOf(const char* face, int pixels);

}  // namespace mozaikan
