#include "convert/cell_samples.h"

#include <algorithm>

#include "table/unit_shapes.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;

}  // namespace

CellSamples::CellSamples(int64_t cols, int64_t lines, int n)
    : cols_(cols), n_(n), side_(std::min(n, kL)), sampleOf_(n), perSample_(side_) {
  for (int d = 0; d < n; ++d) ++perSample_[sampleOf_[d] = d * side_ / n];
  for (int p = 0; p < kL; ++p) sampleOfPoint_[p] = p * side_ / kL;
  if (n > side_) sums_.resize(static_cast<size_t>(cols * side_ * side_));
  samples_.resize(static_cast<size_t>(cols * side_ * lines * side_));
}

void CellSamples::AddRow(int64_t y, const uint16_t* brightness) {
  const int64_t line = y / n_;
  const int dy = static_cast<int>(y % n_), sy = sampleOf_[dy];
  const int64_t width = cols_ * side_;
  if (n_ == side_) {  // every pixel a sample of its own, its own mean
    uint8_t* out = samples_.data() + (line * side_ + sy) * width;
    for (int64_t x = 0; x < width; ++x) out[x] = static_cast<uint8_t>(brightness[x]);
    return;
  }
  // Each sample's pixels of the row lie side by side: summed as runs.
  uint32_t* sums = sums_.data() + sy * width;
  for (int64_t i = 0; i < cols_; ++i, brightness += n_)
    for (int sx = 0, dx = 0; sx < side_; ++sx) {
      uint32_t sum = 0;
      for (const int end = dx + perSample_[sx]; dx < end; ++dx) sum += brightness[dx];
      sums[i * side_ + sx] += sum;
    }
  if (dy != n_ - 1) return;
  // The line of cells is whole: its sums become rounded means.
  for (int s = 0; s < side_; ++s) {
    uint8_t* out = samples_.data() + (line * side_ + s) * width;
    const uint32_t* in = sums_.data() + s * width;
    for (int64_t x = 0; x < width; ++x) {
      const uint32_t count = static_cast<uint32_t>(perSample_[s] * perSample_[x % side_]);
      out[x] = static_cast<uint8_t>((in[x] + count / 2) / count);
    }
  }
  std::fill(sums_.begin(), sums_.end(), 0u);
}

ToneHistogram CellSamples::Histogram() const {
  ToneHistogram histogram{};
  for (const uint8_t b : samples_) ++histogram[b];
  return histogram;
}

void CellSamples::Lattice(int64_t col, int64_t line, const std::array<float, 256>& inkOf,
                          float* ink) const {
  const int64_t width = cols_ * side_;
  const uint8_t* cell = samples_.data() + line * side_ * width + col * side_;
  for (int ly = 0; ly < kL; ++ly) {
    float* out = ink + ly * kL;
    // Lines of points on the same samples (a block smaller than the
    // lattice) are alike.
    if (ly > 0 && sampleOfPoint_[ly] == sampleOfPoint_[ly - 1]) {
      std::copy(out - kL, out, out);
      continue;
    }
    const uint8_t* row = cell + sampleOfPoint_[ly] * width;
    for (int lx = 0; lx < kL; ++lx) out[lx] = inkOf[row[sampleOfPoint_[lx]]];
  }
}

}  // namespace mozaikan
