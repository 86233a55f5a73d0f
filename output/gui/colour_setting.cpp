/*
 * Stores the colour choice under kColourKey in fresh QSettings each call; a missing value reads as
 * false.
 */
#include "output/gui/colour_setting.h"

#include <QSettings>

namespace mozaikan {

bool ColourChosen() {
  return QSettings(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"))
      .value(QLatin1String(kColourKey), false)
      .toBool();
}

void ChooseColour(bool colour) {
  QSettings settings(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"));
  settings.setValue(QLatin1String(kColourKey), colour);
}

}  // namespace mozaikan
