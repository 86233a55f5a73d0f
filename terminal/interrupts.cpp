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

void Note(int signal) { caught = signal; }

}  // namespace

InterruptWatch::InterruptWatch() {
  caught = 0;
  struct sigaction note {};
  note.sa_handler = Note;
  sigemptyset(&note.sa_mask);
  // No SA_RESTART: a wait ends at once.
  note.sa_flags = 0;
  for (size_t i = 0; i < std::size(kWatched); ++i) sigaction(kWatched[i], &note, &saved[i]);
}

InterruptWatch::~InterruptWatch() {
  for (size_t i = 0; i < std::size(kWatched); ++i) sigaction(kWatched[i], &saved[i], nullptr);
}

int InterruptWatch::Caught() { return caught; }

void InterruptWatch::EndAsSignalled() {
  const int signal = caught;
  if (!signal) return;
  for (size_t i = 0; i < std::size(kWatched); ++i) sigaction(kWatched[i], &saved[i], nullptr);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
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
    nanosleep(&wait, nullptr);
  }
  return false;
}

}  // namespace mozaikan
