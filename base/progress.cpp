/*
 * Check is the only place that pumps and throws WorkCancelled, so Start and Reach both end in it.
 * Start resets Done to 0 and may itself throw.
 */
#include "base/progress.h"

namespace mozaikan {

std::exception_ptr ErrorRaisedBy(const std::function<void()>& work) {
  try {
    work();
  } catch (const WorkCancelled&) {
    // Rethrown so that a cancel still unwinds the caller rather than coming back as an error.
    throw;
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void Progress::Start(int64_t total) {
  total_.store(total, std::memory_order_relaxed);
  done_.store(0, std::memory_order_relaxed);
  Check();
}

void Progress::Reach(int64_t done) {
  done_.store(done, std::memory_order_relaxed);
  Check();
}

void Progress::Check() {
  if (pump_) {
    const auto now = std::chrono::steady_clock::now();
    if (!pumped_ || now - lastPump_ >= pumpInterval_) {
      pumped_ = true;
      lastPump_ = now;
      pump_();
    }
  }
  if (cancelled_.load() && !lastStep_.load()) throw WorkCancelled();
}

}  // namespace mozaikan
