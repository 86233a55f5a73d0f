#include "base/temporary_files.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <thread>

namespace mozaikan {
namespace {

// More places than writers at once: a batch writes one file per worker.
constexpr int kPlaces = 128;
enum State : int { kFree, kTaken, kNamed };

// Zeros from the start (no code runs to set them up, so starting a program
// touches none of the 512 KB).
struct Place {
  std::atomic<int> state{kFree};
  char name[PATH_MAX] = {};
};
Place places[kPlaces];
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

void RemoveAndEnd(int signal) {
  RemoveTemporaryFiles();
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  // Blocked while this handler runs: delivered, by default, when it returns.
  raise(signal);
}

}  // namespace

TemporaryName::TemporaryName(const std::string& pattern) {
  for (;;) {
    for (slot_ = 0; slot_ < kPlaces; ++slot_) {
      int expected = kFree;
      if (places[slot_].state.compare_exchange_strong(expected, kTaken)) {
        std::memcpy(places[slot_].name, pattern.c_str(), pattern.size() + 1);
        places[slot_].state.store(kNamed);
        return;
      }
    }
    std::this_thread::yield();
  }
}

TemporaryName::~TemporaryName() { places[slot_].state.store(kFree); }

bool TemporaryName::Fits(const std::string& pattern) { return pattern.size() < PATH_MAX; }

char* TemporaryName::Name() { return places[slot_].name; }

void RemoveTemporaryFiles() {
  for (Place& place : places)
    if (place.state.load() == kNamed) unlink(place.name);
}

void RemoveTemporaryFilesOnSignals() {
  constexpr int kEnding[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction remove {};
  remove.sa_handler = RemoveAndEnd;
  sigemptyset(&remove.sa_mask);
  for (const int signal : kEnding) sigaddset(&remove.sa_mask, signal);
  for (const int signal : kEnding) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &remove, nullptr);
  }
}

}  // namespace mozaikan
