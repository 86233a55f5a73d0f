// Rows of pixels that count each row handed out as a step of a Progress, so
// that every conversion mode reports how far it has come, and stops at the
// next row once the user has cancelled, without knowing of either.
#pragma once

#include "base/progress.h"
#include "picture/pixel_rows.h"

namespace mozaikan {

class ReportingRows : public PixelRows {
 public:
  ReportingRows(PixelRows& rows, Progress& progress) : rows_(rows), progress_(progress) {
    progress_.Start(rows_.Height());
  }
  int Width() const override { return rows_.Width(); }
  int Height() const override { return rows_.Height(); }
  const uint8_t* Row(int y) override {
    progress_.Reach(y);
    return rows_.Row(y);
  }
  bool HasPixels() const override { return rows_.HasPixels(); }

 private:
  PixelRows& rows_;
  Progress& progress_;
};

}  // namespace mozaikan
