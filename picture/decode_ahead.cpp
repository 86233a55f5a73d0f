#include "picture/decode_ahead.h"

#include <algorithm>

namespace mozaikan {

DecodeAheadRows::DecodeAheadRows(int width, int height, RowReader readRow)
    : width_(width),
      height_(height),
      readRow_(std::move(readRow)),
      ring_(new uint8_t[static_cast<size_t>(kRing) * 3 * static_cast<size_t>(width)]) {
  thread_ = std::thread([this] { Decode(); });
}

DecodeAheadRows::~DecodeAheadRows() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  roomFreed_.notify_all();
  thread_.join();
}

bool DecodeAheadRows::Worthwhile() { return std::thread::hardware_concurrency() >= 2; }

bool DecodeAheadRows::WaitForRoom(int y) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (y >= keepFrom_ + kRing) {
    // Woken once a batch of slots is free; the reader keeps at most the row
    // before its own, so the ring always frees that many in the end.
    decoderWaitsFor_ = y - kRing + kBatch;
    roomFreed_.wait(lock, [&] { return stop_ || keepFrom_ >= decoderWaitsFor_; });
    decoderWaitsFor_ = 0;
  }
  return !stop_;
}

void DecodeAheadRows::Decode() {
  for (int y = 0; y < height_; ++y) {
    if (!WaitForRoom(y)) return;
    // The slot is the decoder's alone until decoded_ passes it.
    try {
      readRow_(Slot(y));
    } catch (...) {
      const std::lock_guard<std::mutex> lock(mutex_);
      error_ = std::current_exception();
      failed_ = true;
      rowsReady_.notify_all();
      return;
    }
    bool wake = false;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      decoded_ = y + 1;
      wake = readerWaitsFor_ != 0 && decoded_ >= readerWaitsFor_;
    }
    if (wake) rowsReady_.notify_all();
  }
}

const uint8_t* DecodeAheadRows::Row(int y) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The row before the one asked for stays valid; older ones may be reused.
  if (y - 1 > keepFrom_) {
    keepFrom_ = y - 1;
    if (decoderWaitsFor_ != 0 && keepFrom_ >= decoderWaitsFor_) roomFreed_.notify_all();
  }
  if (decoded_ <= y && !failed_) {
    readerWaitsFor_ = std::min(y + kBatch, height_);
    rowsReady_.wait(lock, [&] { return decoded_ >= readerWaitsFor_ || failed_; });
    readerWaitsFor_ = 0;
  }
  if (decoded_ <= y) std::rethrow_exception(error_);
  return Slot(y);
}

}  // namespace mozaikan
