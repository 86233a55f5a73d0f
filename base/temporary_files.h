// The temporary files the crash-safe writer has in the making, held where a
// signal handler can reach them: a program ended by Ctrl+C, SIGTERM or SIGHUP
// removes them first, so that no half-written file is left beside its target.
#pragma once

#include <string>

namespace mozaikan {

// A place for the name of one temporary file while it is made, written and
// renamed. The name is made in place (Name() is mkostemp's pattern) and is
// removed by RemoveTemporaryFiles until the object goes. When every place is
// taken, waits for one: each is held only while a file is written.
class TemporaryName {
 public:
  // The pattern ends in "XXXXXX"; false from Fits when it is too long.
  explicit TemporaryName(const std::string& pattern);
  ~TemporaryName();
  TemporaryName(const TemporaryName&) = delete;
  TemporaryName& operator=(const TemporaryName&) = delete;

  static bool Fits(const std::string& pattern);
  char* Name();

 private:
  int slot_;
};

// Removes every temporary file of the process in the making. Safe in a
// signal handler (it only unlinks).
void RemoveTemporaryFiles();

// From now on SIGINT, SIGTERM and SIGHUP remove the temporary files and then
// end the program as they would have without a handler (the exit status is
// the signal's). A signal the program was started with ignored (nohup, a
// background job of a script) stays ignored.
void RemoveTemporaryFilesOnSignals();

}  // namespace mozaikan
