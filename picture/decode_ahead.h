// Rows of a picture decoded on a thread of their own, a little ahead of the
// conversion that reads them, so that decoding and converting share two cores.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "picture/pixel_rows.h"

namespace mozaikan {

class DecodeAheadRows : public PixelRows {
 public:
  // readRow fills the next row (3 x width bytes) on the decoding thread; an
  // error it raises comes out of Row for the row it was decoding.
  using RowReader = std::function<void(uint8_t* out)>;
  DecodeAheadRows(int width, int height, RowReader readRow);
  // Stops the decoding thread, even in the middle of the picture.
  ~DecodeAheadRows() override;
  DecodeAheadRows(const DecodeAheadRows&) = delete;
  DecodeAheadRows& operator=(const DecodeAheadRows&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  const uint8_t* Row(int y) override;

  // True when a second core is there to decode on.
  static bool Worthwhile();

 private:
  static constexpr int kRing = 64;  // rows held at once
  // A thread that has to wait sleeps until this many rows are ready for it
  // (or the picture ends), not woken for each row: waking a thread costs
  // more than converting a row. At 8 rows, a 4000 x 3000 picture at 500
  // columns had 626 context switches, at 32 rows 192.
  static constexpr int kBatch = 32;
  static_assert(kBatch < kRing, "the decoder must be able to get a batch ahead");
  void Decode();
  // Waits until the ring has room for row y; false when stopped.
  bool WaitForRoom(int y);
  uint8_t* Slot(int y) { return ring_.get() + static_cast<size_t>(y % kRing) * 3 * width_; }

  const int width_, height_;
  RowReader readRow_;
  std::unique_ptr<uint8_t[]> ring_;  // every slot is written before it is read
  std::mutex mutex_;
  std::condition_variable roomFreed_, rowsReady_;
  int decoded_ = 0;   // rows 0 .. decoded_ - 1 are ready
  int keepFrom_ = 0;  // rows before this may be overwritten
  // While a thread sleeps: the value that wakes it (0: it does not sleep).
  int decoderWaitsFor_ = 0;  // keepFrom_ at least this
  int readerWaitsFor_ = 0;   // decoded_ at least this
  bool stop_ = false, failed_ = false;
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace mozaikan
