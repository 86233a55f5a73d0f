// The cells of a grid, line by line, as the shape chooser sees them before
// any tone is carried to them (their lattices of ink, blurred and summed
// up), made on a thread of their own a few lines ahead of the line being
// chosen: the choice itself, which carries tone from cell to cell, stays on
// the caller's thread.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "convert/cell_samples.h"
#include "convert/shape_chooser.h"

namespace mozaikan {

class SeenLinesAhead {
 public:
  // All arguments outlive this object.
  SeenLinesAhead(const ShapeChooser& chooser, const CellSamples& samples,
                 const std::array<float, 256>& inkOf, int64_t cols, int64_t lines);
  ~SeenLinesAhead();
  SeenLinesAhead(const SeenLinesAhead&) = delete;
  SeenLinesAhead& operator=(const SeenLinesAhead&) = delete;

  // Line j's cells, left to right, once made. Lines are asked for in order;
  // asking for line j gives line j - 1's room back.
  const ShapeChooser::SeenCell* Line(int64_t j);

 private:
  static constexpr int64_t kAhead = 3;  // lines made ahead, at most
  void MakeLine(int64_t j);
  void Run();

  const ShapeChooser& chooser_;
  const CellSamples& samples_;
  const std::array<float, 256>& inkOf_;
  const int64_t cols_, lines_;
  std::vector<std::vector<ShapeChooser::SeenCell>> ring_;  // line j in ring_[j % kAhead]
  std::mutex mutex_;
  std::condition_variable changed_;
  int64_t made_ = 0;   // lines made
  int64_t taken_ = 0;  // the line the caller holds (or will first)
  bool stop_ = false;
  std::thread maker_;  // last: started once the rest is ready
};

}  // namespace mozaikan
