// Ctrl+C and its kin while art is played to a terminal: SIGINT, SIGTERM and
// SIGHUP are only noted, so that a frame is never cut off in the middle of an
// escape and the terminal is left clean before the program ends as the
// signal asks.
#pragma once

#include <chrono>
#include <string_view>

namespace mozaikan {

class InterruptWatch {
 public:
  // Notes the signals from now on.
  InterruptWatch();
  // Puts the handlers back as they were.
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  // The signal noted, or 0.
  static int Caught();
  // Puts the handlers back and ends the process by the signal noted, as it
  // would have ended without the watch. Returns only when none was noted.
  void EndAsSignalled();
};

// Writes all of data to fd, going on after a signal cuts a write short.
// False when the write fails.
bool WriteAll(int fd, std::string_view data);

// Waits until the time unless a signal is noted first; false then.
bool SleepUntil(std::chrono::steady_clock::time_point until);

}  // namespace mozaikan
