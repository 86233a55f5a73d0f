/*
 * Passes each user event's handler to the sink if one is given, or else runs it here and turns an
 * escaping exception into one error box over the given widget.
 */
#include "widgets/event_sink.h"

#include <new>

#include "base/error.h"
#include "widgets/message_boxes.h"

namespace mozaikan {

void RunUserEvent(EventSink* sink, QWidget* from, const std::function<void()>& handler) noexcept {
  if (sink)
    sink->RunUserEvent(handler);
  else
    RunAndReport(from, handler);
}

bool RunAndReport(QWidget* from, const std::function<void()>& handler) noexcept {
  // The outer catch-all stops an exception thrown by the error box itself from leaving this
  // noexcept function.
  try {
    try {
      handler();
      return true;
    } catch (const Error& error) {
      MessageBoxes::ShowError(from, error);
    } catch (const std::bad_alloc&) {
      MessageBoxes::ShowError(from, OutOfMemoryError());
    } catch (const std::exception& error) {
      MessageBoxes::ShowError(from, Error::FromUtf8(error.what()));
    }
  } catch (...) {
    // Showing the box failed as well; the event ends here.
  }
  return false;
}

}  // namespace mozaikan
