/*
 * Reads and writes the chosen tone mapping as the text "auto" or "linear" in the Mozaikan
 * settings, each call opening its own QSettings.
 */
#include "convert/gui/tone_mapping_setting.h"

#include <QSettings>

namespace mozaikan {
std::optional<ToneMapping> ChosenToneMapping() {
  const QString value = QSettings(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"))
                            .value(QLatin1String(kToneMappingKey))
                            .toString();
  if (value == QLatin1String("auto")) return ToneMapping::Auto;
  if (value == QLatin1String("linear")) return ToneMapping::Linear;
  // A missing key, or any other stored text, gives no mapping.
  return std::nullopt;
}

void ChooseToneMapping(std::optional<ToneMapping> tone) {
  QSettings settings(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"));
  // The key is removed rather than set empty, so a later read finds nothing and returns none.
  if (!tone)
    settings.remove(QLatin1String(kToneMappingKey));
  else
    settings.setValue(QLatin1String(kToneMappingKey),
                      QLatin1String(*tone == ToneMapping::Auto ? "auto" : "linear"));
}

}  // namespace mozaikan
