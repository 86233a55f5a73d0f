#include "picture/decode_ahead.h"

namespace mozaikan {

DecodeAheadRows::DecodeAheadRows(int width, int height, RowReader readRow)
    : width_(width),
      height_(height),
      readRow_(std::move(readRow)),
      ring_(static_cast<size_t>(kRing) * 3 * static_cast<size_t>(width)) {
  thread_ = std::thread([this] { Decode(); });
}

DecodeAheadRows::~DecodeAheadRows() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

bool DecodeAheadRows::Worthwhile() { return std::thread::hardware_concurrency() >= 2; }

void DecodeAheadRows::Decode() {
  for (int y = 0; y < height_; ++y) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return stop_ || y < keepFrom_ + kRing; });
      if (stop_) return;
    }
    // The slot is the decoder's alone until decoded_ passes it.
    try {
      readRow_(Slot(y));
    } catch (...) {
      const std::lock_guard<std::mutex> lock(mutex_);
      error_ = std::current_exception();
      failed_ = true;
      changed_.notify_all();
      return;
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      decoded_ = y + 1;
    }
    changed_.notify_all();
  }
}

const uint8_t* DecodeAheadRows::Row(int y) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The row before the one asked for stays valid; older ones may be reused.
  if (y - 1 > keepFrom_) {
    keepFrom_ = y - 1;
    changed_.notify_all();
  }
  changed_.wait(lock, [&] { return decoded_ > y || failed_; });
  if (decoded_ <= y) std::rethrow_exception(error_);
  return Slot(y);
}

}  // namespace mozaikan
