// Whether page 画像 draws art in its cells' colours: the check box beside its
// buttons, remembered in the program's settings file (QSettings, organisation
// and application "Mozaikan"), key "picture/colour", off when missing.
#pragma once

namespace mozaikan {

inline constexpr char kColourKey[] = "picture/colour";
// The check box's caption: "colour".
inline constexpr char kColourCaption[] = "カラー";

bool ColourChosen();
void ChooseColour(bool colour);

}  // namespace mozaikan
