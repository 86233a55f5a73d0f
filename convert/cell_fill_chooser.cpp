#include "convert/cell_fill_chooser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "convert/float4.h"

namespace mozaikan {
namespace {

constexpr int kN = UnitShapes::kPoints;
// The blur both the cell and the units are seen through, in lattice points
// (1/8 of a cell): differences finer than the eye resolves count for less.
constexpr double kBlurSigma = 1.0;
// How much each channel's difference weighs: nearly as it adds to the
// luminance, with enough left to the others that a change of hue alone
// still shows.
constexpr float kChannelWeight[3] = {0.30f, 0.60f, 0.10f};
// How much the step from ground to ink is held back, as if every unit's
// coverage spread this much more (in squares summed over the lattice): a
// terminal draws a unit in its own font, at its own size and blending in
// its own way, and a thin stroke that the fit would give a glaring ink
// comes out as noise. Shown in xterm with the units where it draws them,
// 0.3 brought the photos of bench/terminal_likeness.sh nearest (0 and 0.6
// were further by up to 0.02 from afar and close up).
constexpr float kRidge = 0.3f;
// A unit whose coverage spreads less than this about its mean is even.
constexpr float kLeastSpread = 1e-4f;
// A cell that varies less than this about its mean (the sum of squares of
// its strongest part) is even: the blank unit draws it.
constexpr double kEvenCell = 1e-7;
// Rounding of the bound's float sums; covers them many times over.
constexpr float kBoundSlack = 1e-4f;

// Four sums side by side, so that no add waits on the one before.
inline __attribute__((always_inline)) float Dot(const float* a, const float* b) {
  static_assert(kN % 16 == 0, "the lattice is whole runs of sixteen");
  Float4 s0 = {0, 0, 0, 0}, s1 = s0, s2 = s0, s3 = s0;
  for (int i = 0; i < kN; i += 16) {
    s0 += Load4(a + i) * Load4(b + i);
    s1 += Load4(a + i + 4) * Load4(b + i + 4);
    s2 += Load4(a + i + 8) * Load4(b + i + 8);
    s3 += Load4(a + i + 12) * Load4(b + i + 12);
  }
  const Float4 sum = (s0 + s1) + (s2 + s3);
  return (sum[0] + sum[1]) + (sum[2] + sum[3]);
}

// The eigenvector of the largest eigenvalue of a symmetric 3 x 3 matrix, and
// the eigenvalues largest first (Jacobi rotations).
void Eigen3(double a[3][3], double values[3], double top[3]) {
  double v[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int sweep = 0; sweep < 16; ++sweep) {
    const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
    if (off < 1e-30) break;
    for (int p = 0; p < 2; ++p)
      for (int q = p + 1; q < 3; ++q) {
        if (std::fabs(a[p][q]) < 1e-300) continue;
        const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), s = t * c;
        for (int k = 0; k < 3; ++k) {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < 3; ++k) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
        for (int k = 0; k < 3; ++k) {
          const double vkp = v[k][p], vkq = v[k][q];
          v[k][p] = c * vkp - s * vkq;
          v[k][q] = s * vkp + c * vkq;
        }
      }
  }
  int order[3] = {0, 1, 2};
  std::sort(order, order + 3, [&](int x, int y) { return a[x][x] > a[y][y]; });
  for (int i = 0; i < 3; ++i) values[i] = std::max(0.0, a[order[i]][order[i]]);
  for (int k = 0; k < 3; ++k) top[k] = v[k][order[0]];
}

int32_t Packed(const float rgb[3]) {
  const auto level = [](float v) {
    return static_cast<int32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  return level(rgb[0]) | (level(rgb[1]) << 8) | (level(rgb[2]) << 16);
}

}  // namespace

CellFillChooser::Coarse CellFillChooser::CoarseOf(const float* direction) const {
  Coarse coarse;
  Lattice rest;
  std::copy(direction, direction + kN, rest.begin());
  for (int k = 0; k < kCoarse; ++k) {
    coarse.parts[k] = Dot(patterns_[k].data(), direction);
    for (int i = 0; i < kN; ++i) rest[i] -= coarse.parts[k] * patterns_[k][i];
  }
  coarse.rest = std::sqrt(Dot(rest.data(), rest.data()));
  return coarse;
}

CellFillChooser::CellFillChooser(const UnitShapes& shapes) : shapes_(shapes), blur_(kBlurSigma) {
  // The two-dimensional cosines of the lattice, lowest frequencies first
  // (the flat one left out: shapes are taken about their means).
  std::vector<std::pair<int, int>> frequencies;
  for (int u = 0; u < UnitShapes::kLattice; ++u)
    for (int v = 0; v < UnitShapes::kLattice; ++v)
      if (u + v > 0) frequencies.emplace_back(u, v);
  std::stable_sort(frequencies.begin(), frequencies.end(), [](const auto& a, const auto& b) {
    return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
  });
  const int side = UnitShapes::kLattice;
  for (int k = 0; k < kCoarse; ++k) {
    const auto [u, v] = frequencies[k];
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const double cu =
            std::cos(M_PI * (2 * x + 1) * u / (2 * side)) * (u ? 0.5 : std::sqrt(0.125));
        const double cv =
            std::cos(M_PI * (2 * y + 1) * v / (2 * side)) * (v ? 0.5 : std::sqrt(0.125));
        patterns_[k][y * side + x] = static_cast<float>(cu * cv);
      }
  }
  const size_t count = std::min(shapes.units.size(), shapes.ink.size() / kN);
  placeOf_.assign(count, -1);
  units_.reserve(count);
  coarse_.reserve(count);
  for (size_t u = 0; u < count; ++u) {
    const Lattice seen = blur_(shapes.InkOf(u));
    Shape shape;
    shape.unit = static_cast<int>(u);
    shape.mean = std::accumulate(seen.begin(), seen.end(), 0.f) / kN;
    double squares = 0;
    for (int i = 0; i < kN; ++i) {
      shape.direction[i] = seen[i] - shape.mean;
      squares += double{shape.direction[i]} * shape.direction[i];
    }
    shape.spread = static_cast<float>(std::sqrt(squares));
    if (shape.spread < kLeastSpread) {
      if (even_ < 0) even_ = shape.unit, evenMean_ = shape.mean;
      continue;
    }
    for (float& v : shape.direction) v /= shape.spread;
    placeOf_[u] = static_cast<int>(units_.size());
    units_.push_back(shape);
    coarse_.push_back(CoarseOf(shape.direction.data()));
  }
}

CellFillChooser::Seen CellFillChooser::See(const CellLight& cell) const {
  Seen seen;
  seen.total = 0;
  for (int c = 0; c < 3; ++c) {
    Lattice& rest = seen.rest[c];
    rest = blur_(cell.channel[c].data());
    seen.mean[c] = std::accumulate(rest.begin(), rest.end(), 0.f) / kN;
    for (float& v : rest) v -= seen.mean[c];
    seen.squares[c] = Dot(rest.data(), rest.data());
    seen.total += kChannelWeight[c] * seen.squares[c];
  }
  return seen;
}

float CellFillChooser::Fit(const Seen& seen, float unitMean, float spread, const float* direction,
                           float ink[3], float ground[3]) {
  // Least squares gives the step from ground to ink along the unit's shape
  // (held back by kRidge), and the ground from the means; both are then kept
  // within 0 to 1, and the error is that of the colours kept, from the same
  // sums.
  float error = 0;
  for (int c = 0; c < 3; ++c) {
    const float along = direction ? Dot(seen.rest[c].data(), direction) : 0;
    const float step = direction ? along * spread / (spread * spread + kRidge) : 0;
    ground[c] = std::clamp(seen.mean[c] - unitMean * step, 0.f, 1.f);
    ink[c] = std::clamp(ground[c] + step, 0.f, 1.f);
    const float d = ink[c] - ground[c];
    const float off = seen.mean[c] - ground[c] - unitMean * d;
    error += kChannelWeight[c] *
             (seen.squares[c] - 2 * d * spread * along + d * d * spread * spread + kN * off * off);
  }
  return error;
}

float CellFillChooser::ErrorOf(const CellLight& cell, int unit) const {
  float ink[3], ground[3];
  if (unit >= 0 && unit == even_) return Fit(See(cell), evenMean_, 0, nullptr, ink, ground);
  if (unit < 0 || unit >= static_cast<int>(placeOf_.size()) || placeOf_[unit] < 0)
    return std::numeric_limits<float>::infinity();
  const Shape& shape = units_[placeOf_[unit]];
  return Fit(See(cell), shape.mean, shape.spread, shape.direction.data(), ink, ground);
}

CellFill CellFillChooser::Choose(const CellLight& cell) const {
  CellFill fill;
  if (units_.empty() && even_ < 0) return fill;
  const Seen seen = See(cell);
  float bestError = std::numeric_limits<float>::infinity();
  float bestInk[3] = {}, bestGround[3] = {};
  const auto weigh = [&](int unit, float unitMean, float spread, const float* direction) {
    float ink[3], ground[3];
    const float error = Fit(seen, unitMean, spread, direction, ink, ground);
    if (error < bestError || (error == bestError && unit < fill.unit)) {
      bestError = error;
      fill.unit = unit;
      std::copy(ink, ink + 3, bestInk);
      std::copy(ground, ground + 3, bestGround);
    }
  };
  const auto finish = [&] {
    fill.ink = Packed(bestInk);
    fill.ground = Packed(bestGround);
    return fill;
  };
  if (even_ >= 0) weigh(even_, evenMean_, 0, nullptr);

  // A unit removes from the even fill's error at most its part along the
  // cell's strongest shape across the channels, plus the second strongest's
  // share of the rest: a bound that passes over most units after a product
  // of their coarse views. Units it cannot pass over are weighed whole, the most
  // promising first.
  double gram[3][3], values[3], top[3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      gram[i][j] = std::sqrt(kChannelWeight[i] * kChannelWeight[j]) *
                   Dot(seen.rest[i].data(), seen.rest[j].data());
  Eigen3(gram, values, top);
  if (values[0] <= kEvenCell) {
    // An even cell: any unit in one colour draws it exactly.
    if (fill.unit < 0)
      weigh(units_[0].unit, units_[0].mean, units_[0].spread, units_[0].direction.data());
    return finish();
  }
  Lattice strongest{};
  for (int c = 0; c < 3; ++c) {
    const float w = static_cast<float>(std::sqrt(kChannelWeight[c]) * top[c]);
    for (int i = 0; i < kN; ++i) strongest[i] += w * seen.rest[c][i];
  }
  // What a unit may remove at most, from a bound on its part a along the
  // strongest shape.
  const auto boundOf = [&](double a) {
    const double along = a * a;
    return static_cast<float>((along + values[1] * std::max(0.0, 1 - along / values[0])) *
                                  (1 + kBoundSlack) +
                              kBoundSlack * seen.total);
  };
  // Taken from the coarse views: the parts along the cosines exactly, the
  // rests' product at most. (A second bound from the whole shape for the
  // units this one cannot pass over cost more than the fits it saved.)
  const Coarse view = CoarseOf(strongest.data());
  std::vector<float> bound(units_.size());
  size_t first = 0;
  for (size_t s = 0; s < units_.size(); ++s) {
    const Coarse& unit = coarse_[s];
    Float4 sum = {0, 0, 0, 0};
    for (int k = 0; k < kCoarse; k += 4) sum += Load4(view.parts + k) * Load4(unit.parts + k);
    const float part = (sum[0] + sum[1]) + (sum[2] + sum[3]);
    bound[s] = boundOf(std::fabs(part) + double{view.rest} * unit.rest);
    if (bound[s] > bound[first]) first = s;
  }
  const auto consider = [&](size_t s) {
    if (seen.total - bound[s] > bestError) return;
    const Shape& shape = units_[s];
    weigh(shape.unit, shape.mean, shape.spread, shape.direction.data());
  };
  consider(first);
  for (size_t s = 0; s < units_.size(); ++s)
    if (s != first) consider(s);
  return finish();
}

}  // namespace mozaikan
