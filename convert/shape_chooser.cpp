#include "convert/shape_chooser.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "convert/conversion_modes.h"
#include "table/glyph_table.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;
constexpr int kN = UnitShapes::kPoints;
// The blur the comparison sees through, in lattice points (1/8 of a cell).
constexpr double kBlurSigma = 1.0;
// Units compared for one cell: those nearest to its tone.
constexpr int kNearestByTone = 160;
// The brightness is raised to this power before it picks the row: a step
// from the tone method's straight line towards linear light, which keeps
// the art's areas in the picture's proportions of light without losing the
// strokes of the mid-tones.
constexpr double kToneCurve = 1.25;
// How much a difference of the whole cell's tone weighs beside its shape.
constexpr float kToneWeight = 1.0f;

// The mean ink of each table row's units; rows without units take it from
// their neighbours, and darker rows never have less ink than lighter ones.
std::vector<float> RowInk(const UnitShapes& shapes, const std::vector<float>& mean, int maxRow) {
  std::vector<double> sum(maxRow + 1), count(maxRow + 1);
  for (size_t u = 0; u < mean.size() && u < shapes.rows.size(); ++u) {
    const int r = shapes.rows[u];
    if (r < 0 || r > maxRow) continue;  // shapes of another table
    sum[r] += mean[u];
    count[r] += 1;
  }
  std::vector<float> ink(maxRow + 1, -1);
  for (int r = 0; r <= maxRow; ++r)
    if (count[r] > 0) ink[r] = static_cast<float>(sum[r] / count[r]);
  // Fill the gaps by linear interpolation, the ends by the nearest row.
  int last = -1;
  for (int r = 0; r <= maxRow; ++r) {
    if (ink[r] < 0) continue;
    if (last < 0)
      for (int k = 0; k < r; ++k) ink[k] = ink[r];
    else
      for (int k = last + 1; k < r; ++k) ink[k] = ink[last] + (ink[r] - ink[last]) * (k - last) / (r - last);
    last = r;
  }
  if (last < 0) return std::vector<float>(maxRow + 1, 0.f);
  for (int k = last + 1; k <= maxRow; ++k) ink[k] = ink[last];
  for (int r = 1; r <= maxRow; ++r) ink[r] = std::max(ink[r], ink[r - 1]);
  return ink;
}

// The squared distance of two lattices, in eight lanes the compiler can
// keep in vector registers.
float SquaredDistance(const float* a, const float* b) {
  float lanes[8] = {};
  for (int i = 0; i < kN; i += 8)
    for (int k = 0; k < 8; ++k) {
      const float d = a[i + k] - b[i + k];
      lanes[k] += d * d;
    }
  return ((lanes[0] + lanes[4]) + (lanes[1] + lanes[5])) + ((lanes[2] + lanes[6]) + (lanes[3] + lanes[7]));
}

}  // namespace

ShapeChooser::ShapeChooser(const UnitShapes& shapes, const GlyphTable& table) : shapes_(shapes) {
  // One side's Gaussian; the edges are extended by their own points.
  for (int i = 0; i < kL; ++i) {
    double total = 0;
    for (int k = -3; k <= 3; ++k) {
      const double w = std::exp(-0.5 * k * k / (kBlurSigma * kBlurSigma));
      blur1d_[i][std::clamp(i + k, 0, kL - 1)] += static_cast<float>(w);
      total += w;
    }
    for (float& w : blur1d_[i]) w = static_cast<float>(w / total);
  }
  // Units without a lattice (shapes made wrongly) take no part.
  const size_t count = std::min(shapes.units.size(), shapes.ink.size() / kN);
  blurred_.reserve(count);
  mean_.reserve(count);
  for (size_t u = 0; u < count; ++u) {
    const float* ink = shapes.InkOf(u);
    blurred_.push_back(Blur(ink));
    mean_.push_back(std::accumulate(ink, ink + kN, 0.f) / kN);
  }
  order_.resize(count);
  std::iota(order_.begin(), order_.end(), 0);
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return mean_[a] < mean_[b]; });
  for (int u : order_) sortedMean_.push_back(mean_[u]);

  const int maxRow = std::max(table.MaxRow, 0);
  const std::vector<float> rowInk = RowInk(shapes, mean_, maxRow);
  for (int y = 0; y < 256; ++y) {
    const double row = maxRow * (1 - std::pow(y / 256.0, kToneCurve));
    const int low = static_cast<int>(row);
    const int high = std::min(low + 1, maxRow);
    inkOfBrightness_[y] = static_cast<float>(rowInk[low] + (rowInk[high] - rowInk[low]) * (row - low));
  }
}

ShapeChooser::Lattice ShapeChooser::Blur(const float* ink) const {
  Lattice across{}, out{};
  for (int y = 0; y < kL; ++y)
    for (int x = 0; x < kL; ++x)
      for (int k = 0; k < kL; ++k) across[y * kL + x] += blur1d_[x][k] * ink[y * kL + k];
  for (int y = 0; y < kL; ++y)
    for (int k = 0; k < kL; ++k) {
      const float w = blur1d_[y][k];
      if (w == 0) continue;
      for (int x = 0; x < kL; ++x) out[y * kL + x] += w * across[k * kL + x];
    }
  return out;
}

int ShapeChooser::Choose(const Lattice& cell, float offset) const {
  if (order_.empty()) return -1;
  Lattice seen = Blur(cell.data());
  float mean = 0;
  for (float& v : seen) mean += v += offset;
  mean /= kN;

  // The units nearest in tone first, outwards from the cell's place in the
  // order; once the tone difference alone costs more than the best so far,
  // no unit further out can win.
  const int count = static_cast<int>(order_.size());
  int hi = static_cast<int>(std::lower_bound(sortedMean_.begin(), sortedMean_.end(), mean) -
                            sortedMean_.begin());
  int lo = hi - 1;
  int best = -1;
  float bestCost = 0;
  for (int examined = 0; examined < kNearestByTone && (lo >= 0 || hi < count); ++examined) {
    const bool takeLow = lo >= 0 && (hi >= count || mean - sortedMean_[lo] <= sortedMean_[hi] - mean);
    const int u = order_[takeLow ? lo-- : hi++];
    const float dm = mean - mean_[u];
    const float toneCost = kToneWeight * kN * dm * dm;
    if (best >= 0 && toneCost > bestCost) break;
    const float cost = toneCost + SquaredDistance(seen.data(), blurred_[u].data());
    if (best < 0 || cost < bestCost || (cost == bestCost && u < best)) {
      best = u;
      bestCost = cost;
    }
  }
  return best;
}

}  // namespace mozaikan
