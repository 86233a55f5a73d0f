// The options the window remembers from one run to the next, in the
// program's settings file (QSettings, organisation and application
// "Mozaikan"), each under its key as text. The window holds one store, and
// whoever shows or uses an option hears of every change, whichever control
// made it.
#pragma once

#include <QObject>
#include <QString>

namespace mozaikan {

class RememberedOptions : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The option's text; empty when the file has none.
  static QString Value(const QString& key);
  // Remembers the text (an empty one forgets the option) and tells of the
  // change; the same text again changes nothing.
  void SetValue(const QString& key, const QString& value);

 Q_SIGNALS:
  void Changed(const QString& key);
};

}  // namespace mozaikan
