#include "tone/cell_colour_sums.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mozaikan {
namespace {

// Linear light in whole steps, so that sums are exact and quick: a channel's
// sum over a cell's part of a row stays within 32 bits, since a cell's side
// is at most the picture's shorter side (under 2^14 pixels for 2^27 pixels).
constexpr double kSteps = 65535;

std::array<uint16_t, 256> LinearTable() {
  std::array<uint16_t, 256> table{};
  for (int v = 0; v < 256; ++v) {
    const double s = v / 255.0;
    const double l = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    table[v] = static_cast<uint16_t>(std::lround(l * kSteps));
  }
  return table;
}

const std::array<uint16_t, 256>& Linear() {
  static const std::array<uint16_t, 256> table = LinearTable();
  return table;
}

}  // namespace

double LinearOfSrgb(uint8_t value) { return Linear()[value] / kSteps; }

uint8_t SrgbOfLinear(double linear) {
  const double l = std::clamp(linear, 0.0, 1.0);
  const double s = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
  return static_cast<uint8_t>(std::lround(std::clamp(s, 0.0, 1.0) * 255));
}

CellColourSums::CellColourSums(int width, int height, int n) {
  if (n <= 0 || width < n || height < n) return;
  n_ = n;
  colours_.cols = width / n;
  colours_.rows = height / n;
  usedRows_ = colours_.rows * n;
  colours_.colours.assign(static_cast<size_t>(colours_.cols) * colours_.rows, 0);
  sums_.assign(3 * static_cast<size_t>(colours_.cols), 0);
}

void CellColourSums::AddRow(int y, const uint8_t* rgb) {
  if (y != nextRow_ || y >= usedRows_) return;
  ++nextRow_;
  const std::array<uint16_t, 256>& linear = Linear();
  uint64_t* sum = sums_.data();
  for (int i = 0; i < colours_.cols; ++i, sum += 3) {
    // A cell's part of the row, added to the cell's sum.
    uint32_t r = 0, g = 0, b = 0;
    for (int dx = 0; dx < n_; ++dx, rgb += 3) {
      r += linear[rgb[0]];
      g += linear[rgb[1]];
      b += linear[rgb[2]];
    }
    sum[0] += r;
    sum[1] += g;
    sum[2] += b;
  }
  if (nextRow_ % n_ == 0) FinishCellRow(y / n_);
}

void CellColourSums::FinishCellRow(int row) {
  const double steps = kSteps * n_ * n_;
  int32_t* out = colours_.colours.data() + static_cast<size_t>(row) * colours_.cols;
  for (int i = 0; i < colours_.cols; ++i) {
    const uint64_t* sum = sums_.data() + 3 * static_cast<size_t>(i);
    out[i] = SrgbOfLinear(sum[0] / steps) | (SrgbOfLinear(sum[1] / steps) << 8) |
             (SrgbOfLinear(sum[2] / steps) << 16);
  }
  std::fill(sums_.begin(), sums_.end(), 0);
}

}  // namespace mozaikan
