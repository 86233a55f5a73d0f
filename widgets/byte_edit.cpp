/*
 * SetText turns given bytes into shown_ and shows them with signals blocked. UserChanged rebuilds
 * bytes_ from the previous bytes_, the previous shown_ and the new text.
 */
#include "widgets/byte_edit.h"

#include <QSignalBlocker>

#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "widgets/event_sink.h"

namespace mozaikan {

ByteEdit::ByteEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(0x3FFFFFFF);
  connect(this, &QLineEdit::textChanged, this, &ByteEdit::UserChanged);
}

void ByteEdit::SetText(const Bytes& text) {
  if (text == bytes_) return;
  bytes_ = text;
  shown_ = holdsName_ ? Cp932NamesToQString(text) : Cp932ToQString(text);
  {
    // Without the blocker, textChanged would reach UserChanged and re-encode the bytes just given.
    const QSignalBlocker quiet(this);
    setText(shown_);
  }
  if (onChange_) onChange_();
}

void ByteEdit::UserChanged(const QString& text) {
  // A name already holding byte 0xFD, or text CP932 cannot hold, is encoded whole as a name.
  const bool escaped = holdsName_ && (bytes_.find('\xFD') != Bytes::npos ||
                                      !HoldsInCp932(text.toUtf8().toStdString()));
  bytes_ = escaped ? Cp932NameFromUtf8(text.toUtf8().toStdString())
                   : ReencodeEdited(bytes_, shown_, text);
  shown_ = text;
  if (onChange_) RunUserEvent(sink_, this, onChange_);
}

}  // namespace mozaikan
