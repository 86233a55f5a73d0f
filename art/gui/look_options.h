// How the window's art looks, remembered in the settings file
// (RememberedOptions) and shared by the page that makes the art (Work and the
// preview on page Ascii変換, which make it for the ground and draw it) and the
// page that draws it (画像化 on page 画像): the ground, the command line's
// --background, and whether each unit is drawn in its cell's colour, its
// --colour.
#pragma once

#include "art/background.h"

namespace mozaikan {

class RememberedOptions;

// "dark": art for light ink on a dark ground, drawn so; anything else (none,
// "light"), dark ink on white, the art as it always was.
inline constexpr char kBackgroundKey[] = "convert/background";
// "true": each unit drawn in its cell's colour (the check box カラー on page
// 画像 shows it too); anything else, in the ground's ink.
inline constexpr char kColourKey[] = "picture/colour";
inline constexpr char kColourCaption[] = "カラー";

Background RememberedBackground(const RememberedOptions& options);
bool RememberedColour(const RememberedOptions& options);

}  // namespace mozaikan
