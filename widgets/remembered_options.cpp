/*
 * Stores options as text in QSettings and emits Changed only when a value really changes.
 */
#include "widgets/remembered_options.h"

namespace mozaikan {

RememberedOptions::RememberedOptions()
    : settings_(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan")) {}

QString RememberedOptions::Value(const QString& key) const {
  return settings_.value(key).toString();
}

void RememberedOptions::SetValue(const QString& key, const QString& value) {
  if (value == Value(key)) return;
  // Removing the key makes Value return empty, the same as an option never set.
  if (value.isEmpty())
    settings_.remove(key);
  else
    settings_.setValue(key, value);
  Q_EMIT Changed(key);
}

}  // namespace mozaikan
