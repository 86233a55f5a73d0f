// The rows of a picture with its tones mapped by its own auto curve
// (tone/tone_curve.h), for the tone method: the whole picture's brightness is
// read first (one byte a pixel) for its histogram, then each row is handed
// out as grey pixels whose brightness is the mapped one.
#pragma once

#include <vector>

#include "picture/pixel_rows.h"
#include "tone/tone_curve.h"

namespace mozaikan {

class ToneMappedRows : public PixelRows {
 public:
  // Reads every row of source at once.
  explicit ToneMappedRows(PixelRows& source);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  const uint8_t* Row(int y) override;

 private:
  int width_, height_;
  std::vector<uint8_t> brightness_;  // width x height
  ToneCurve curve_;
  std::vector<uint8_t> rows_[2];  // the row asked for and the one before
};

}  // namespace mozaikan
