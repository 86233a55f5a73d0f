/*
 * Each call opens its own QSettings for organisation and application Mozaikan to read or write one
 * boolean.
 */
#include "convert/gui/shape_method_setting.h"

#include <QSettings>

namespace mozaikan {

// A missing key reads as false.
bool ShapeMethodChosen() {
  return QSettings(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"))
      .value(QLatin1String(kShapeMethodKey), false)
      .toBool();
}

void ChooseShapeMethod(bool byShape) {
  QSettings settings(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"));
  settings.setValue(QLatin1String(kShapeMethodKey), byShape);
}

}  // namespace mozaikan
