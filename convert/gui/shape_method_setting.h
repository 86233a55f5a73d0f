// Whether the Work command chooses units by shape: the check box beside the
// block size on page Ascii変換, remembered in the program's settings file
// (QSettings, organisation and application "Mozaikan"), key
// "convert/byShape", off when missing.
#pragma once

namespace mozaikan {

inline constexpr char kShapeMethodKey[] = "convert/byShape";
// The check box's caption: "choose by shape".
inline constexpr char kShapeMethodCaption[] = "形で選ぶ";

bool ShapeMethodChosen();
void ChooseShapeMethod(bool byShape);

}  // namespace mozaikan
