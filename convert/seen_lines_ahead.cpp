#include "convert/seen_lines_ahead.h"

#include <system_error>

namespace mozaikan {

SeenLinesAhead::SeenLinesAhead(const ShapeChooser& chooser, const CellSamples& samples,
                               const std::array<float, 256>& inkOf, int64_t cols, int64_t lines)
    : chooser_(chooser),
      samples_(samples),
      inkOf_(inkOf),
      cols_(cols),
      lines_(lines),
      ring_(static_cast<size_t>(kAhead),
            std::vector<ShapeChooser::SeenCell>(static_cast<size_t>(cols))) {
  if (lines_ < 2) return;  // nothing to make ahead of
  try {
    maker_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread to be had: each line is made when asked for.
  }
}

SeenLinesAhead::~SeenLinesAhead() {
  if (!maker_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  maker_.join();
}

void SeenLinesAhead::MakeLine(int64_t j) {
  std::vector<ShapeChooser::SeenCell>& line = ring_[static_cast<size_t>(j % kAhead)];
  for (int64_t i = 0; i < cols_; ++i)
    samples_.Lattice(i, j, inkOf_, line[static_cast<size_t>(i)].ink.data());
  chooser_.See(line.data(), cols_);
}

void SeenLinesAhead::Run() {
  for (int64_t j = 0; j < lines_; ++j) {
    {
      // Line j takes the room of line j - kAhead, given back once the
      // caller asks for a later one.
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return stop_ || j - kAhead < taken_; });
      if (stop_) return;
    }
    MakeLine(j);
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      made_ = j + 1;
    }
    changed_.notify_all();
  }
}

const ShapeChooser::SeenCell* SeenLinesAhead::Line(int64_t j) {
  if (!maker_.joinable()) {
    MakeLine(j);
    return ring_[static_cast<size_t>(j % kAhead)].data();
  }
  {
    std::unique_lock<std::mutex> lock(mutex_);
    taken_ = j;
    changed_.wait(lock, [&] { return made_ > j; });
  }
  changed_.notify_all();
  return ring_[static_cast<size_t>(j % kAhead)].data();
}

}  // namespace mozaikan
