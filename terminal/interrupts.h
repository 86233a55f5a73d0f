// Ctrl+C and its kin while a command wants to end in good order: SIGINT,
// SIGTERM and SIGHUP are only noted, so that a frame played to a terminal is
// never cut off in the middle of an escape and the pictures of a batch under
// way are written whole; the command then ends as the signal asks. A second
// signal ends the program at once, as it would have ended without the watch
// (the handler before it: the one that removes the temporary files). A signal
// the program was started with ignored stays ignored.
#pragma once

#include <chrono>
#include <string_view>

namespace mozaikan {

class InterruptWatch {
 public:
  // What a signal does to a system call under way: a wait for the terminal
  // or a timer ends at once (for art played), or reading and writing files
  // go on undisturbed (for the work of a batch).
  enum class Waits { End, GoOn };

  // Notes the signals from now on.
  explicit InterruptWatch(Waits waits = Waits::End);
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
