#include "meter/measuring_font.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include "base/error.h"

namespace mozaikan {
namespace {

// fontconfig, opened the first time a font is looked for rather than when
// the program starts: the command line converts by tone without it, and
// loading it with the libraries it needs takes longer than starting the
// rest of the program. Null when the system has no fontconfig.
struct Fontconfig {
  decltype(&FcInit) init;
  decltype(&FcPatternCreate) patternCreate;
  decltype(&FcPatternAddString) patternAddString;
  decltype(&FcPatternAddInteger) patternAddInteger;
  decltype(&FcConfigSubstitute) configSubstitute;
  decltype(&FcDefaultSubstitute) defaultSubstitute;
  decltype(&FcFontMatch) fontMatch;
  decltype(&FcPatternDestroy) patternDestroy;
  decltype(&FcPatternGetString) patternGetString;
  decltype(&FcPatternGetInteger) patternGetInteger;
};

template <typename F>
bool Find(void* library, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(library, name));
  return f != nullptr;
}

std::optional<Fontconfig> OpenFontconfig() {
  void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  Fontconfig fc{};
  if (Find(library, "FcInit", fc.init) && Find(library, "FcPatternCreate", fc.patternCreate) &&
      Find(library, "FcPatternAddString", fc.patternAddString) &&
      Find(library, "FcPatternAddInteger", fc.patternAddInteger) &&
      Find(library, "FcConfigSubstitute", fc.configSubstitute) &&
      Find(library, "FcDefaultSubstitute", fc.defaultSubstitute) &&
      Find(library, "FcFontMatch", fc.fontMatch) &&
      Find(library, "FcPatternDestroy", fc.patternDestroy) &&
      Find(library, "FcPatternGetString", fc.patternGetString) &&
      Find(library, "FcPatternGetInteger", fc.patternGetInteger))
    return fc;
  return std::nullopt;  // the library stays open: it may be the toolkit's too
}

const Fontconfig* LoadedFontconfig() {
  static const std::optional<Fontconfig> fc = OpenFontconfig();
  return fc ? &*fc : nullptr;
}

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
  const Fontconfig* fc = LoadedFontconfig();
  if (!fc || !fc->init()) return std::nullopt;
  FcPattern* pattern = fc->patternCreate();
  const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
  fc->patternAddString(pattern, FC_FAMILY, name);
  fc->patternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  fc->patternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  fc->configSubstitute(nullptr, pattern, FcMatchPattern);
  fc->defaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = fc->fontMatch(nullptr, pattern, &result);
  fc->patternDestroy(pattern);
  if (!match) return std::nullopt;

  // fontconfig always answers with some font: accept it only when one of
  // its family names is the one asked for.
  std::optional<MeasuringFont> found;
  const std::string wanted = FoldName(family.c_str());
  FcChar8* matchedFamily = nullptr;
  for (int i = 0; fc->patternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i) {
    if (FoldName(reinterpret_cast<const char*>(matchedFamily)) != wanted) continue;
    FcChar8* file = nullptr;
    int index = 0;
    if (fc->patternGetString(match, FC_FILE, 0, &file) != FcResultMatch) break;
    if (fc->patternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    found = MeasuringFont{family, reinterpret_cast<const char*>(file), index};
    break;
  }
  fc->patternDestroy(match);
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
