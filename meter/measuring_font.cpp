#include "meter/measuring_font.h"

#include <fontconfig/fontconfig.h>

#include "base/error.h"

namespace mozaikan {
namespace {

// Family names compare without regard to ASCII case and blanks.
std::string FoldName(const char* name) {
  std::string folded;
  for (; *name; ++name) {
    const char c = *name;
    if (c == ' ') continue;
    folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return folded;
}

}  // namespace

const std::vector<std::string>& MeasuringFamilies() {
  static const std::vector<std::string> families = {
      "ＭＳ ゴシック", "MS Gothic", "IPAGothic",
      "TakaoGothic",   "VL Gothic", "Noto Sans Mono CJK JP",
  };
  return families;
}

std::optional<MeasuringFont> FindFontFamily(const std::string& family) {
  if (!FcInit()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
  FcPatternAddString(pattern, FC_FAMILY, name);
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;

  // fontconfig always answers with some font: accept it only when one of
  // its family names is the one asked for.
  std::optional<MeasuringFont> found;
  const std::string wanted = FoldName(family.c_str());
  FcChar8* matchedFamily = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i) {
    if (FoldName(reinterpret_cast<const char*>(matchedFamily)) != wanted) continue;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) break;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    found = MeasuringFont{family, reinterpret_cast<const char*>(file), index};
    break;
  }
  FcPatternDestroy(match);
  return found;
}

MeasuringFont FindMeasuringFont(const std::vector<std::string>& families) {
  for (const std::string& family : families)
    if (auto font = FindFontFamily(family)) return *font;
  std::string tried;
  for (size_t i = 1; i < families.size(); ++i) tried += (i > 1 ? "、" : "") + families[i];
  const std::string first = families.empty() ? std::string("ＭＳ ゴシック") : families.front();
  throw Error::FromUtf8(
      "測定用フォント「" + first + "」が見つかりません" +
      (tried.empty() ? std::string() : "（代わりの " + tried + " もありません）"));
}

}  // namespace mozaikan
