/*
 * Reads the whole source once, keeping one brightness byte a pixel and counting every byte into a
 * histogram from which the tone curve is fitted; each later Row call maps a stored row through
 * that curve into one of two reused grey buffers.
 */
#include "convert/tone_mapped_rows.h"

#include <algorithm>
#include <cstddef>

#include "tone/tone.h"

namespace mozaikan {

ToneMappedRows::ToneMappedRows(PixelRows& source)
    : width_(source.Width()), height_(source.Height()) {
  const size_t width = static_cast<size_t>(std::max(width_, 0));
  brightness_.resize(width * static_cast<size_t>(std::max(height_, 0)));
  std::vector<uint16_t> row(width);
  ToneHistogram histogram{};
  for (int y = 0; y < height_; ++y) {
    RowBrightness(source.Row(y), width_, row.data());
    uint8_t* out = brightness_.data() + y * width;
    for (size_t x = 0; x < width; ++x) {
      out[x] = static_cast<uint8_t>(row[x]);
      ++histogram[out[x]];
    }
  }
  curve_ = ToneCurve::Fitted(histogram);
  for (auto& r : rows_) r.resize(3 * width);
}

const uint8_t* ToneMappedRows::Row(int y) {
  // A grey of value v has brightness v.
  std::vector<uint8_t>& out = rows_[y % 2];
  const uint8_t* in = brightness_.data() + static_cast<size_t>(y) * width_;
  for (int x = 0; x < width_; ++x) {
    const uint8_t v = curve_.Brightness(in[x]);
    out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = v;
  }
  return out.data();
}

}  // namespace mozaikan
