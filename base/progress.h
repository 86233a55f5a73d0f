// How far a long piece of work has come, and the user's wish to stop it.
//
// The work counts its steps with Advance or Reach; a watcher reads Done and
// Total from any thread and may ask it to stop with Cancel. The next count
// after Cancel raises WorkCancelled, which unwinds the work: work that can be
// cancelled runs into temporaries and hands them over only at its end, so an
// unwound piece of work leaves nothing changed. A null Progress* means
// nobody watches, and costs nothing.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>

namespace mozaikan {

// Not an Error: a cancelled piece of work is no fault and shows no box.
class WorkCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "work cancelled"; }
};

class Progress {
 public:
  // A new stage of the work, of total steps (0 when unknown); Done restarts at 0.
  void Start(int64_t total);
  // Counts steps done; raises WorkCancelled once Cancel was asked for.
  void Advance(int64_t steps = 1) { Reach(done_.load(std::memory_order_relaxed) + steps); }
  void Reach(int64_t done);
  // Raises WorkCancelled when Cancel was asked for, without counting.
  void Check();

  // From here the work cannot be undone (it is replacing a file, or a
  // printer has its job): a Cancel is no longer offered, nor does it stop it.
  void EnterLastStep() { lastStep_.store(true); }
  bool Cancellable() const { return !lastStep_.load(); }

  // Safe from any thread.
  void Cancel() { cancelled_.store(true); }
  bool Cancelled() const { return cancelled_.load(); }
  int64_t Done() const { return done_.load(std::memory_order_relaxed); }
  int64_t Total() const { return total_.load(std::memory_order_relaxed); }

  // Called from the working thread at a count at most once per interval
  // (the first count calls it at once): for work that runs on the thread that
  // also has to keep a window alive, or that shows what it has made so far.
  void SetPump(std::function<void()> pump,
               std::chrono::nanoseconds interval = std::chrono::milliseconds(30)) {
    pump_ = std::move(pump);
    pumpInterval_ = interval;
  }

 private:
  std::atomic<int64_t> done_{0};
  std::atomic<int64_t> total_{0};
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> lastStep_{false};
  std::function<void()> pump_;
  std::chrono::nanoseconds pumpInterval_{0};
  std::chrono::steady_clock::time_point lastPump_{};
  bool pumped_ = false;
};

// Runs the work and returns the error it raised, for a caller that hands
// over what the work did before it raises the error; WorkCancelled passes.
std::exception_ptr ErrorRaisedBy(const std::function<void()>& work);

// The null-safe forms for work that may run unwatched.
inline void Start(Progress* progress, int64_t total) {
  if (progress) progress->Start(total);
}
inline void Reach(Progress* progress, int64_t done) {
  if (progress) progress->Reach(done);
}
inline void Advance(Progress* progress, int64_t steps = 1) {
  if (progress) progress->Advance(steps);
}
inline void Check(Progress* progress) {
  if (progress) progress->Check();
}

}  // namespace mozaikan
