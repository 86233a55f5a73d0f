// A number field with up and down buttons and a minimum and a maximum.
//
// Its value is its text read as a decimal integer (blanks before it and a
// sign allowed); a text that is not an integer counts as the minimum. Reading
// never clamps. A value set by the program, by the buttons or by the arrow
// keys is brought within the bounds (equal bounds clamp nothing), and so is a
// typed value when the focus leaves the field. Typing takes only digits, "+",
// "-", "." and control keys other than Enter; other keys are refused with a
// beep. Pasting takes any text. Every change of the text runs the change
// handler: nested when the program set it, as a user event otherwise.
#pragma once

#include <QAbstractSpinBox>
#include <functional>

namespace mozaikan {

class EventSink;

class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit SpinEdit(QWidget* parent = nullptr);

  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  // Changing a bound leaves the text as it is.
  void SetMinValue(int value) { min_ = value; }
  void SetMaxValue(int value) { max_ = value; }

  int Value() const;
  void SetValue(long long value);
  // The value within the bounds; unchanged when the bounds are equal.
  int CheckValue(long long value) const;

  QString Text() const;
  void SetText(const QString& text);

  void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
  void SetEventSink(EventSink* sink) { sink_ = sink; }

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void UserChanged();

  int min_ = 0;
  int max_ = 0;
  std::function<void()> onChange_;
  EventSink* sink_ = nullptr;
};

}  // namespace mozaikan
