// Finding the glyph meter's font through fontconfig.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mozaikan {

struct MeasuringFont {
  std::string family;  // the family asked for, UTF-8
  std::string file;    // the font file, a path of this system
  int index = 0;       // the face within the file
};

// The families the meter tries, in order: "ＭＳ ゴシック" where installed,
// else IPAGothic, then other Japanese monospace gothics.
const std::vector<std::string>& MeasuringFamilies();

// The regular face of a family when it is installed under that name; nothing
// when fontconfig would only substitute another family for it.
std::optional<MeasuringFont> FindFontFamily(const std::string& family);

// The first installed family of the list; none raises an error that names the
// first family (the one the program expects) and the substitutes tried.
MeasuringFont FindMeasuringFont(const std::vector<std::string>& families = MeasuringFamilies());

}  // namespace mozaikan
