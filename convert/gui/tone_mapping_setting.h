// How the Work command maps a picture's tones to the table's inks, remembered
// in the program's settings file (QSettings, organisation and application
// "Mozaikan"), key "convert/tone": "auto" or "linear"; missing (or anything
// else), the method's own mapping (auto by shape, linear by tone).
#pragma once

#include <optional>

#include "tone/tone_curve.h"

namespace mozaikan {

inline constexpr char kToneMappingKey[] = "convert/tone";

std::optional<ToneMapping> ChosenToneMapping();
// Remembers the mapping; none forgets it, so that the method's own applies.
void ChooseToneMapping(std::optional<ToneMapping> tone);

}  // namespace mozaikan
