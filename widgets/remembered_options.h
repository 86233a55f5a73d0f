// The options the window remembers from one run to the next, in the
// program's settings file (QSettings, organisation and application
// "Mozaikan"), each under its key as text. The window holds one store, and
// whoever shows or uses an option hears of every change, whichever control
// made it.
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

namespace mozaikan {

class RememberedOptions : public QObject {
  Q_OBJECT

 public:
  // Reads the settings file where QSettings finds it now.
  RememberedOptions();

  // The option's text; empty when the file has none.
  QString Value(const QString& key) const;
  // Remembers the text (an empty one forgets the option) and tells of the
  // change; the same text again changes nothing.
  void SetValue(const QString& key, const QString& value);

 Q_SIGNALS:
  void Changed(const QString& key);

 private:
  // Read once; QSettings objects of one program share what they read.
  QSettings settings_;
};

}  // namespace mozaikan
