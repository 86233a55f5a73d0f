// A one-line edit field whose text is CP932 bytes. The bytes it was given
// stay authoritative: reading the text back gives those very bytes, unless
// the user has edited it, and then only the edited part is encoded afresh.
//
// Setting the text from code runs the change handler at once, nested inside
// the setting, and only when the text actually changes; an error in the
// handler reaches the code that set the text. A change made by the user runs
// the handler as a user event of its own.
#pragma once

#include <QLineEdit>
#include <functional>

#include "base/bytes.h"

namespace mozaikan {

class EventSink;

class ByteEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit ByteEdit(QWidget* parent = nullptr);

  const Bytes& Text() const { return bytes_; }
  void SetText(const Bytes& text);

  // A field that holds a file name shows a character CP932 cannot hold (kept
  // in the name by an escape, see Cp932NameFromUtf8) as itself, and keeps a
  // typed one the same way, so that the name opens the very file it shows.
  void SetHoldsFileName(bool on) { holdsName_ = on; }

  void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
  void SetEventSink(EventSink* sink) { sink_ = sink; }

 private:
  void UserChanged(const QString& text);

  Bytes bytes_;
  QString shown_;
  std::function<void()> onChange_;
  EventSink* sink_ = nullptr;
  bool holdsName_ = false;
};

}  // namespace mozaikan
