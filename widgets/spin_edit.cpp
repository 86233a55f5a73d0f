/*
 * A spin box whose value exists only as its line edit's text. Typing is filtered key by key, the
 * validator accepts everything, and the text is parsed on each read. Program changes go through
 * SetText with the line edit's signals blocked and call the change handler directly. User edits
 * reach UserChanged through textChanged and run the handler as a user event through the sink.
 * Stepping and leaving the field clamp through CheckValue.
 */
#include "widgets/spin_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <limits>

#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/error.h"
#include "base/integer_text.h"
#include "widgets/event_sink.h"

namespace mozaikan {
namespace {

bool IsTypable(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
         c == QLatin1Char('-') || c == QLatin1Char('.');
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  // The text is interpreted only when it is read, never while it is typed.
  setKeyboardTracking(false);
  // With input methods off, composed text cannot get past the key filter.
  lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::UserChanged);
}

int SpinEdit::Value() const {
  try {
    // A text that fails to parse, such as "" or "abc", reads as min_.
    return ParseInteger(QStringToCp932(Text()));
  } catch (const Error&) {
    return min_;
  }
}

int SpinEdit::CheckValue(long long value) const {
  // With bounds 1 to 10: 0 gives 1, 12 gives 10, 5 stays 5. Equal bounds skip this step and only
  // int's range applies.
  if (min_ != max_) {
    if (value < min_) return min_;
    if (value > max_) return max_;
  }
  // Saturates to int, so stepping up at int's maximum stays there.
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

void SpinEdit::SetValue(long long value) { SetText(QString::number(CheckValue(value))); }

QString SpinEdit::Text() const { return lineEdit()->text(); }

void SpinEdit::SetText(const QString& text) {
  if (text == Text()) return;
  {
    // Blocking the signals keeps textChanged from also running UserChanged, so the handler runs
    // once, directly.
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(text);
  }
  if (onChange_) onChange_();
}

void SpinEdit::stepBy(int steps) {
  RunUserEvent(sink_, this, [this, steps] {
    // Widened first, so Value() plus steps cannot overflow before it is clamped.
    SetValue(static_cast<long long>(Value()) + steps);
    selectAll();
  });
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  // Always both; the bounds are applied by SetValue instead.
  return StepUpEnabled | StepDownEnabled;
}

QValidator::State SpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Ignored, so the page keys go on to the parent.
  if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
    event->ignore();
    return;
  }
  const QString text = event->text();
  const bool command =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  bool refused = key == Qt::Key_Return || key == Qt::Key_Enter;
  // Only printable text is checked. Keys without text, control characters, DEL and combinations
  // with Ctrl, Alt or Meta go on to the base class.
  if (!command && !text.isEmpty() && text.front() >= QLatin1Char(' ') &&
      text.front() != QChar(0x7F)) {
    for (QChar c : text)
      if (!IsTypable(c)) refused = true;
  }
  if (refused) {
    QApplication::beep();
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  // Only a move of the focus inside the window counts as leaving the field,
  // not another window (a message box) becoming active.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  // The text is rewritten only when it is out of range, so an in-range value keeps its spelling
  // (say "+05"). Text that does not parse reads as min_ and stays as typed.
  RunUserEvent(sink_, this, [this] {
    const int value = Value();
    if (CheckValue(value) != value) SetValue(value);
  });
}

void SpinEdit::UserChanged() {
  // Without a handler nothing runs.
  if (onChange_) RunUserEvent(sink_, this, onChange_);
}

}  // namespace mozaikan
