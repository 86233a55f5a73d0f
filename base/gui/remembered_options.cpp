/*
 * Each call opens the settings anew, so Value reads what is stored now. SetValue compares against
 * that, so storing the same text, or forgetting an absent key, emits no Changed.
 */
#include "base/gui/remembered_options.h"

#include <QSettings>

namespace mozaikan {
namespace {

QSettings ProgramSettings() {
  return QSettings(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"));
}

}  // namespace

QString RememberedOptions::Value(const QString& key) {
  return ProgramSettings().value(key).toString();
}

void RememberedOptions::SetValue(const QString& key, const QString& value) {
  if (value == Value(key)) return;
  QSettings settings = ProgramSettings();
  if (value.isEmpty())
    settings.remove(key);
  else
    settings.setValue(key, value);
  Q_EMIT Changed(key);
}

}  // namespace mozaikan
