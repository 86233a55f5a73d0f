/*
 * Reads the two look settings back from the remembered options; each is on only when its stored
 * value equals one exact string, so a missing or unknown value gives the default.
 */
#include "art/gui/look_options.h"

#include "widgets/remembered_options.h"

namespace mozaikan {

Background RememberedBackground(const RememberedOptions& options) {
  return options.Value(QLatin1String(kBackgroundKey)) == QLatin1String("dark") ? Background::Dark
                                                                               : Background::Light;
}

bool RememberedColour(const RememberedOptions& options) {
  return options.Value(QLatin1String(kColourKey)) == QLatin1String("true");
}

}  // namespace mozaikan
