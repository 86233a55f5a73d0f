// Where the controls hand over the events of the user. Each event's handler
// runs to its end; an error escaping it stops it there and is shown in one
// error box, and the program runs on. No exception ever leaves a Qt event or
// signal.
#pragma once

#include <functional>

class QWidget;

namespace mozaikan {

class EventSink {
 public:
  virtual void RunUserEvent(const std::function<void()>& handler) noexcept = 0;

 protected:
  ~EventSink() = default;
};

// Runs the handler through the sink; without one, shows an escaping error
// itself, in a box over the given widget.
void RunUserEvent(EventSink* sink, QWidget* from, const std::function<void()>& handler) noexcept;

// Runs the handler and shows an error escaping it; true when none escaped.
bool RunAndReport(QWidget* from, const std::function<void()>& handler) noexcept;

}  // namespace mozaikan
