#include "meter/gui/access_code.h"

#include <QSettings>
#include <QStringList>

#include "base/cp932.h"
#include "base/cp932_qstring.h"

namespace mozaikan {

std::optional<Bytes> BuilderAccessCode() {
  const QSettings settings(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"));
  const QVariant value =
      settings.value(QLatin1String(kAccessCodeKey), QLatin1String(kDefaultAccessCode));
  // An unquoted value with commas in the file reads as a list of its parts.
  const QString code = value.typeId() == QMetaType::QStringList
                           ? value.toStringList().join(QStringLiteral(", "))
                           : value.toString();
  if (code.isEmpty()) return std::nullopt;
  return QStringToCp932(code);
}

}  // namespace mozaikan
