/*
 * Measures how far the art's structure strays from the wanted picture's, using the
 * contrast-and-structure part of SSIM over samples of both fields seen through a near blur. It can
 * price the swap of one cell's unit without redoing the whole field. The constructor blurs each
 * unit's ink once into a reach of side_ x side_ samples. Start must run first: it fills the
 * blurred fields x_ and y_, their windowed first and second moments, and each sample's similarity
 * cs_. Change prices a swap against that state and leaves it unchanged; Apply makes the swap in
 * every field, so `from` must be the unit the cell holds now.
 */
#include "convert/structure_term.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "convert/float4.h"

namespace mozaikan {
namespace {

// SSIM's second constant for tones from 0 to 1.
constexpr float kC2 = 0.03f * 0.03f;

// A Gaussian of sigma, out to three sigma each way, summing to one.
std::vector<double> Gaussian(double sigma, int radius) {
  // The weights are normalised by their own sum, so a cut-off tail does not darken the blur; for
  // example, sigma 1 with radius 3 gives 7 weights that sum to one.
  std::vector<double> g(2 * radius + 1);
  double sum = 0;
  for (int i = -radius; i <= radius; ++i)
    sum += g[i + radius] = std::exp(-0.5 * i * i / (sigma * sigma));
  for (double& v : g) v /= sum;
  return g;
}

// The first count floats of v, naughts (v grown to hold them).
void Zeroed(std::vector<float>& v, size_t count) {
  // Only the first count floats are cleared, and a larger vector keeps its tail, because the
  // callers read no further.
  if (v.size() < count) v.resize(count);
  std::memset(v.data(), 0, count * sizeof(float));
}

}  // namespace

// The samples a cell's change reaches (its blur) and those whose window sees
// them, both clipped to the field; the reach's corner in the unit's own
// samples.
struct StructureTerm::Region {
  int xa, xb, ya, yb;  // the change
  int wa, wb, ha, hb;  // the windows that see it
  int ox, oy;          // the change's first sample in the unit's reach
};

StructureTerm::StructureTerm(const UnitShapes& shapes, double nearSigma, double windowSigma) {
  const int rn = static_cast<int>(std::ceil(3 * nearSigma));
  near_ = Gaussian(nearSigma, rn);
  // The reach's margin is counted in samples rather than lattice points, here half of rn rounded
  // up; with nearSigma 1, rn is 3, the margin is 2 and side_ is kPer + 4.
  blurRadius_ = (rn + 1) / 2;
  side_ = kPer + 2 * blurRadius_;
  area_ = side_ * side_;
  windowRadius_ = static_cast<int>(std::ceil(3 * windowSigma));
  for (double w : Gaussian(windowSigma, windowRadius_)) window_.push_back(static_cast<float>(w));
  // The window is padded with zero weights to a multiple of four, so Windowed can read it in whole
  // Float4 groups without changing any sum.
  window_.resize((window_.size() + 3) / 4 * 4, 0.f);

  // Sample s of a unit's reach lies on lattice point kStep * (s - blurRadius_) + 1
  // of its cell.
  const auto blurredAt = [&](int p, int i) {  // the blur's weight at p of ink at i
    const int d = p - i;
    return d < -rn || d > rn ? 0.0 : near_[d + rn];
  };
  // Only units that have both a drawing and a full lattice of ink are blurred, so InkOf never
  // reads past the ink.
  const size_t count = std::min(shapes.units.size(), shapes.ink.size() / UnitShapes::kPoints);
  reach_.assign(count * area_, 0.f);
  // The blur is separable: each lattice row is first blurred across at the sample points into
  // rows, and then rows is blurred down.
  std::vector<double> rows(static_cast<size_t>(side_) * kL);
  for (size_t u = 0; u < count; ++u) {
    const float* ink = shapes.InkOf(u);
    for (int y = 0; y < kL; ++y)
      for (int s = 0; s < side_; ++s) {
        const int p = kStep * (s - blurRadius_) + 1;
        double sum = 0;
        for (int x = 0; x < kL; ++x) sum += blurredAt(p, x) * ink[y * kL + x];
        rows[static_cast<size_t>(y) * side_ + s] = sum;
      }
    float* out = reach_.data() + u * area_;
    for (int t = 0; t < side_; ++t) {
      const int p = kStep * (t - blurRadius_) + 1;
      for (int s = 0; s < side_; ++s) {
        double sum = 0;
        for (int y = 0; y < kL; ++y)
          sum += blurredAt(p, y) * rows[static_cast<size_t>(y) * side_ + s];
        out[t * side_ + s] = static_cast<float>(sum);
      }
    }
  }
}

// Fills every field from scratch; this must run before Figure, Change or Apply, and again whenever
// the whole art changes.
void StructureTerm::Start(const float* art, const float* want, int cols, int lines) {
  width_ = cols * kPer;
  height_ = lines * kPer;
  const int latticeW = cols * kL, latticeH = lines * kL;
  const int rn = static_cast<int>(near_.size() / 2);
  const size_t samples = static_cast<size_t>(width_) * height_;
  // The near blur of a lattice field, at the samples only.
  const auto seen = [&](const float* field, std::vector<float>& out) {
    std::vector<float> across(static_cast<size_t>(width_) * latticeH);
    for (int y = 0; y < latticeH; ++y)
      for (int s = 0; s < width_; ++s) {
        const int p = kStep * s + 1;
        double sum = 0;
        // Weights that fall off the lattice are dropped, not renormalised, so border samples are
        // seen as the reaches of edge cells see them.
        for (int x = std::max(0, p - rn); x <= std::min(latticeW - 1, p + rn); ++x)
          sum += near_[x - p + rn] * field[static_cast<size_t>(y) * latticeW + x];
        across[static_cast<size_t>(y) * width_ + s] = static_cast<float>(sum);
      }
    out.assign(samples, 0.f);
    for (int t = 0; t < height_; ++t) {
      const int p = kStep * t + 1;
      for (int s = 0; s < width_; ++s) {
        double sum = 0;
        for (int y = std::max(0, p - rn); y <= std::min(latticeH - 1, p + rn); ++y)
          sum += near_[y - p + rn] * across[static_cast<size_t>(y) * width_ + s];
        out[static_cast<size_t>(t) * width_ + s] = static_cast<float>(sum);
      }
    }
  };
  // The art and the picture pass through the same near blur, so their windows compare like with
  // like.
  seen(art, x_);
  seen(want, y_);
  // The windowed mean of a field over the samples (nothing beyond them).
  const int r = windowRadius_;
  const auto windowed = [&](const std::vector<float>& field, std::vector<float>& out) {
    std::vector<float> across(samples);
    for (int t = 0; t < height_; ++t)
      for (int s = 0; s < width_; ++s) {
        float sum = 0;
        for (int k = std::max(0, s - r); k <= std::min(width_ - 1, s + r); ++k)
          sum += window_[k - s + r] * field[static_cast<size_t>(t) * width_ + k];
        across[static_cast<size_t>(t) * width_ + s] = sum;
      }
    out.assign(samples, 0.f);
    for (int t = 0; t < height_; ++t)
      for (int s = 0; s < width_; ++s) {
        float sum = 0;
        for (int k = std::max(0, t - r); k <= std::min(height_ - 1, t + r); ++k)
          sum += window_[k - t + r] * across[static_cast<size_t>(k) * width_ + s];
        out[static_cast<size_t>(t) * width_ + s] = sum;
      }
  };
  std::vector<float> product(samples);
  windowed(x_, mx_);
  windowed(y_, my_);
  // The second moments come from windowing the products, so each variance and covariance is a
  // windowed mean of a product less the product of the means.
  for (size_t i = 0; i < samples; ++i) product[i] = x_[i] * x_[i];
  windowed(product, xx_);
  for (size_t i = 0; i < samples; ++i) product[i] = y_[i] * y_[i];
  windowed(product, yy_);
  for (size_t i = 0; i < samples; ++i) product[i] = x_[i] * y_[i];
  windowed(product, xy_);
  cs_.resize(samples);
  for (size_t i = 0; i < samples; ++i) cs_[i] = Similarity(mx_[i], xx_[i], xy_[i], i);
}

float StructureTerm::Similarity(float mx, float xx, float xy, size_t at) const {
  const float my = my_[at];
  // Rounding can make xx - mx*mx slightly negative, so each variance is held at zero.
  const float varX = std::max(0.f, xx - mx * mx), varY = std::max(0.f, yy_[at] - my * my);
  // This combines contrast and structure with a single constant: (2 cov + C2) / (varX + varY +
  // C2). It is 1 where the two windows agree.
  return (2 * (xy - mx * my) + kC2) / (varX + varY + kC2);
}

double StructureTerm::Figure() const {
  double sum = 0;
  // Each sample adds 1 - cs, so the figure is zero only where every window matches, and a lower
  // figure means closer structure.
  for (float cs : cs_) sum += 1 - cs;
  return sum;
}

StructureTerm::Region StructureTerm::RegionOf(int col, int line) const {
  Region r;
  // x0 and y0 are the reach's corner in field samples. For col 0 with a margin of 2, x0 is -2, xa
  // is 0 and ox is 2, so the reach's first two columns fall off the field.
  const int x0 = col * kPer - blurRadius_, y0 = line * kPer - blurRadius_;
  r.xa = std::max(0, x0), r.xb = std::min(width_, x0 + side_);
  r.ya = std::max(0, y0), r.yb = std::min(height_, y0 + side_);
  r.wa = std::max(0, r.xa - windowRadius_), r.wb = std::min(width_, r.xb + windowRadius_);
  r.ha = std::max(0, r.ya - windowRadius_), r.hb = std::min(height_, r.yb + windowRadius_);
  r.ox = r.xa - x0, r.oy = r.ya - y0;
  return r;
}

int StructureTerm::Pitch(const Region& r) const {
  // The row must hold the change's width plus every tap of the window, rounded up to four. The
  // across pass writes at s + m for m up to taps - 1, and the down pass steps four at a time up to
  // pitch.
  return (r.xb - r.xa + static_cast<int>(window_.size()) + 3) / 4 * 4;
}

void StructureTerm::Windowed(const Region& r, int from, int to, std::vector<float>& sums) const {
  // Worked out on the change's samples and rw around them, whether on the
  // field or not (those off it are never read), rows of Pitch(r): the change
  // in X, X^2 and XY spread across, then down, through the window (four
  // points at a time, its weights ending in naughts to a multiple of four).
  const int rw = windowRadius_, taps = static_cast<int>(window_.size());
  // Each row index j of the result stands for field column r.xa - rw + j, and row t stands for
  // field row r.ya - rw + t.
  const int w1 = r.xb - r.xa, h1 = r.yb - r.ya, h2 = h1 + 2 * rw, pitch = Pitch(r);
  const float *a = Reach(from), *b = Reach(to);
  std::vector<float>& across = across_;
  const size_t plane = static_cast<size_t>(pitch) * h1;
  Zeroed(across, 3 * plane);
  for (int t = 0; t < h1; ++t) {
    float* dx = across.data() + static_cast<size_t>(t) * pitch;
    for (int s = 0; s < w1; ++s) {
      const int k = (r.oy + t) * side_ + r.ox + s;
      // Reaches blur whole units, so the change to X is the difference of the two units' reaches,
      // sample by sample.
      const float change = b[k] - a[k];
      // Samples where both units blur alike add nothing, so the whole window spread is skipped for
      // them.
      if (change == 0) continue;
      const size_t at = static_cast<size_t>(r.ya + t) * width_ + r.xa + s;
      // (x + c)^2 - x^2 = c (2x + c), and xy changes by c * y. Both read x_ before the swap, which
      // is why Apply updates x_ only after calling Windowed.
      const float squares = change * (2 * x_[at] + change), products = change * y_[at];
      const Float4 c4 = {change, change, change, change}, s4 = {squares, squares, squares, squares},
                   p4 = {products, products, products, products};
      for (int m = 0; m < taps; m += 4) {
        const Float4 w4 = Load4(window_.data() + m);
        float* out = dx + s + m;
        const Float4 x = Load4(out) + w4 * c4, xx = Load4(out + plane) + w4 * s4,
                     xy = Load4(out + 2 * plane) + w4 * p4;
        std::memcpy(out, &x, sizeof x);
        std::memcpy(out + plane, &xx, sizeof xx);
        std::memcpy(out + 2 * plane, &xy, sizeof xy);
      }
    }
  }
  // The down pass writes h2 = h1 + 2 rw rows per field, because each changed row reaches rw rows
  // above and rw rows below.
  Zeroed(sums, 3 * static_cast<size_t>(pitch) * h2);
  for (int f = 0; f < 3; ++f)
    for (int t = 0; t < h1; ++t) {
      const float* in = across.data() + f * plane + static_cast<size_t>(t) * pitch;
      for (int m = 0; m <= 2 * rw; ++m) {
        const float weight = window_[m];
        const Float4 w4 = {weight, weight, weight, weight};
        float* out = sums.data() + (static_cast<size_t>(f) * h2 + t + m) * pitch;
        for (int s = 0; s < pitch; s += 4) {
          const Float4 sum = Load4(out + s) + w4 * Load4(in + s);
          std::memcpy(out + s, &sum, sizeof sum);
        }
      }
    }
}

// Returns how much Figure would rise if the cell's unit went from `from` to `to`, with a negative
// value meaning closer structure. Only samples whose window sees the reach, from ha to hb and wa
// to wb, are visited. Scratch space lives in members shared by every call, so one term serves one
// caller at a time.
float StructureTerm::Change(int col, int line, int from, int to) const {
  if (from == to) return 0;
  const Region r = RegionOf(col, line);
  std::vector<float>& sums = sums_;
  Windowed(r, from, to, sums);
  const int pitch = Pitch(r), h2 = r.yb - r.ya + 2 * windowRadius_;
  const int left = r.xa - windowRadius_, top = r.ya - windowRadius_;
  const size_t plane = static_cast<size_t>(pitch) * h2;
  // Four samples of a row at a time, each lane as Similarity works it out.
  const Float4 zero = {0, 0, 0, 0}, two = {2, 2, 2, 2}, c2 = {kC2, kC2, kC2, kC2};
  Float4 changes = zero;
  float change = 0;
  for (int y = r.ha; y < r.hb; ++y) {
    const size_t row = static_cast<size_t>(y) * width_;
    // The pointer is moved back by `left` so that sum + x indexes by field column, although the
    // sums begin at r.xa - rw.
    const float* sum = sums.data() + static_cast<size_t>(y - top) * pitch - left;
    int x = r.wa;
    for (; x + 4 <= r.wb; x += 4) {
      const size_t at = row + x;
      const Float4 mx = Load4(&mx_[at]) + Load4(sum + x), my = Load4(&my_[at]);
      const Float4 xx = Load4(&xx_[at]) + Load4(sum + plane + x);
      const Float4 xy = Load4(&xy_[at]) + Load4(sum + 2 * plane + x);
      Float4 varX = xx - mx * mx, varY = Load4(&yy_[at]) - my * my;
      // Each lane is held at zero as Similarity holds its variances, so the vector and scalar
      // paths weigh every sample alike.
      varX = zero < varX ? varX : zero;
      varY = zero < varY ? varY : zero;
      changes += Load4(&cs_[at]) - (two * (xy - mx * my) + c2) / (varX + varY + c2);
    }
    // This tail covers the last samples of a row that do not fill four lanes.
    for (; x < r.wb; ++x) {
      const size_t at = row + x;
      change += cs_[at] - Similarity(mx_[at] + sum[x], xx_[at] + sum[plane + x],
                                     xy_[at] + sum[2 * plane + x], at);
    }
  }
  // The four lanes are added in pairs, so the total's rounding does not depend on which lane the
  // tail follows.
  return change + ((changes[0] + changes[1]) + (changes[2] + changes[3]));
}

// The order matters: Windowed reads the old x_, x_ then takes the reach's difference, and the
// moments take the windowed sums. my_ and yy_ are left alone because the wanted picture does not
// change.
void StructureTerm::Apply(int col, int line, int from, int to) {
  if (from == to) return;
  const Region r = RegionOf(col, line);
  std::vector<float>& sums = sums_;
  Windowed(r, from, to, sums);
  const float *a = Reach(from), *b = Reach(to);
  for (int t = r.ya; t < r.yb; ++t)
    for (int s = r.xa; s < r.xb; ++s) {
      const int k = (r.oy + t - r.ya) * side_ + r.ox + s - r.xa;
      x_[static_cast<size_t>(t) * width_ + s] += b[k] - a[k];
    }
  const int pitch = Pitch(r), h2 = r.yb - r.ya + 2 * windowRadius_;
  const int left = r.xa - windowRadius_, top = r.ya - windowRadius_;
  const size_t plane = static_cast<size_t>(pitch) * h2;
  for (int y = r.ha; y < r.hb; ++y)
    for (int x = r.wa; x < r.wb; ++x) {
      const size_t at = static_cast<size_t>(y) * width_ + x;
      const size_t k = static_cast<size_t>(y - top) * pitch + x - left;
      mx_[at] += sums[k];
      xx_[at] += sums[plane + k];
      xy_[at] += sums[2 * plane + k];
      // Every sample whose window saw the change gets its similarity again, so Figure and the next
      // Change read a current cs_.
      cs_[at] = Similarity(mx_[at], xx_[at], xy_[at], at);
    }
}

}  // namespace mozaikan
