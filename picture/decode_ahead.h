// Rows of a picture decoded on a thread of their own, a little ahead of the
// conversion that reads them, so that decoding and converting share two cores.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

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
  void Decode();
  uint8_t* Slot(int y) { return ring_.data() + static_cast<size_t>(y % kRing) * 3 * width_; }

  const int width_, height_;
  RowReader readRow_;
  std::vector<uint8_t> ring_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int decoded_ = 0;   // rows 0 .. decoded_ - 1 are ready
  int keepFrom_ = 0;  // rows before this may be overwritten
  bool stop_ = false, failed_ = false;
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace mozaikan
