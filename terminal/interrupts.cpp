/*
 * Installs Note as the handler for SIGINT, SIGTERM and SIGHUP, saving each earlier action so that
 * PutBack can restore it. The shared flag caught holds the first signal and is read by Caught,
 * SleepUntil and EndAsSignalled. Note restores the earlier handlers at once, so a second signal
 * meets them.
 */
#include "terminal/interrupts.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace mozaikan {
namespace {

constexpr int kWatched[] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t caught = 0;
struct sigaction saved[std::size(kWatched)];
bool watched[std::size(kWatched)];

void PutBack() {
  for (size_t i = 0; i < std::size(kWatched); ++i)
    if (watched[i]) sigaction(kWatched[i], &saved[i], nullptr);
}

// The first signal is noted; the handlers before the watch take the next.
void Note(int signal) {
  caught = signal;
  PutBack();
}

}  // namespace

InterruptWatch::InterruptWatch(Waits waits) {
  caught = 0;
  struct sigaction note {};
  note.sa_handler = Note;
  sigemptyset(&note.sa_mask);
  // Blocking all three signals while Note runs means a second one waits until PutBack has restored
  // the earlier handlers.
  for (const int signal : kWatched) sigaddset(&note.sa_mask, signal);
  note.sa_flags = waits == Waits::GoOn ? SA_RESTART : 0;
  for (size_t i = 0; i < std::size(kWatched); ++i) {
    // A signal that was ignored at start gets no handler, and PutBack skips it.
    watched[i] = sigaction(kWatched[i], nullptr, &saved[i]) == 0 && saved[i].sa_handler != SIG_IGN;
    if (watched[i]) sigaction(kWatched[i], &note, nullptr);
  }
}

InterruptWatch::~InterruptWatch() { PutBack(); }

int InterruptWatch::Caught() { return caught; }

void InterruptWatch::EndAsSignalled() {
  const int signal = caught;
  if (!signal) return;
  PutBack();
  std::raise(signal);
  // A handler before the watch that lets the program go on is not enough.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    // A write cut short by a signal before any byte went out is retried; a write of zero bytes
    // counts as a failure, so the loop cannot spin.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool SleepUntil(std::chrono::steady_clock::time_point until) {
  while (!caught) {
    const auto left = until - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return true;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec wait{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    // A nanosleep cut short by a signal just loops, checking caught and the time left again.
    nanosleep(&wait, nullptr);
  }
  return false;
}

}  // namespace mozaikan
