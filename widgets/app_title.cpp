/*
 * Turns a program path into a title: the name after the last slash, cut and recased.
 */
#include "widgets/app_title.h"

namespace mozaikan {

QString ApplicationTitle(const QString& programPath) {
  // With no slash, lastIndexOf gives -1, so the +1 keeps the whole path.
  QString name = programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1);
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

}  // namespace mozaikan
