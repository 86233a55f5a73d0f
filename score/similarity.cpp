/*
 * Measures how alike two equal-size grey images, or two series, are. Mean SSIM gets local means,
 * variances and covariance by blurring the images and their pixel products with one Gaussian.
 * FitLinear finds the least-squares mapping of one image onto another, and ApplyFit applies it.
 * Spearman's correlation is Pearson's taken on ranks. BlockMeans turns an image into a series of
 * block averages for those correlations.
 */
#include "score/similarity.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mozaikan {
namespace {

// Reads b at a's indices, so b needs at least as many pixels as a.
LinearImage Product(const LinearImage& a, const LinearImage& b) {
  LinearImage p(a.width, a.height);
  for (size_t i = 0; i < p.pixels.size(); ++i) p.pixels[i] = a.pixels[i] * b.pixels[i];
  return p;
}

// Each value's rank from 1, ties given the mean of the ranks they span.
std::vector<double> Ranks(const std::vector<double>& values) {
  std::vector<size_t> order(values.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t i, size_t j) { return values[i] < values[j]; });
  std::vector<double> ranks(values.size());
  // For example, values 5, 3, 5 give order 1, 0, 2: value 3 takes rank 1, and the two 5s span
  // ranks 2 and 3, each getting (1 + 1 + 3) / 2 = 2.5.
  for (size_t first = 0; first < order.size();) {
    size_t last = first + 1;
    while (last < order.size() && values[order[last]] == values[order[first]]) ++last;
    const double mean = (first + 1 + last) / 2.0;
    for (size_t k = first; k < last; ++k) ranks[order[k]] = mean;
    first = last;
  }
  return ranks;
}

}  // namespace

double StructuralSimilarity(const LinearImage& a, const LinearImage& b) {
  if (a.pixels.empty()) return 0;
  constexpr double kSigma = 1.5, c1 = 0.01 * 0.01, c2 = 0.03 * 0.03;
  const LinearImage ma = GaussianBlur(a, kSigma), mb = GaussianBlur(b, kSigma);
  const LinearImage aa = GaussianBlur(Product(a, a), kSigma);
  const LinearImage bb = GaussianBlur(Product(b, b), kSigma);
  const LinearImage ab = GaussianBlur(Product(a, b), kSigma);
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const double mx = ma.pixels[i], my = mb.pixels[i];
    // Variance and covariance come as the windowed mean of a product less the product of the
    // windowed means.
    const double vx = aa.pixels[i] - mx * mx, vy = bb.pixels[i] - my * my;
    const double cov = ab.pixels[i] - mx * my;
    // The luminance term times the contrast-structure term; c1 and c2 are K1 and K2 squared for a
    // value range of 1.
    sum += ((2 * mx * my + c1) * (2 * cov + c2)) / ((mx * mx + my * my + c1) * (vx + vy + c2));
  }
  return sum / a.pixels.size();
}

LinearFit FitLinear(const LinearImage& from, const LinearImage& to) {
  const size_t n = from.pixels.size();
  if (n == 0) return {};
  double sx = 0, sy = 0;
  for (size_t i = 0; i < n; ++i) sx += from.pixels[i], sy += to.pixels[i];
  const double mx = sx / n, my = sy / n;
  double sxx = 0, sxy = 0;
  for (size_t i = 0; i < n; ++i) {
    const double dx = from.pixels[i] - mx;
    sxx += dx * dx;
    sxy += dx * (to.pixels[i] - my);
  }
  // A flat from, with squared deviations under 1e-12 a pixel, gets scale 0, so the offset falls to
  // to's mean.
  const double scale = sxx > 1e-12 * n ? sxy / sxx : 0;
  return {scale, my - scale * mx};
}

LinearImage ApplyFit(const LinearImage& image, const LinearFit& fit) {
  LinearImage out = image;
  for (float& v : out.pixels) v = static_cast<float>(fit.scale * v + fit.offset);
  return out;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const size_t n = a.size();
  if (n == 0 || b.size() != n) return 0;
  double ma = 0, mb = 0;
  for (size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
  ma /= n, mb /= n;
  double saa = 0, sbb = 0, sab = 0;
  for (size_t i = 0; i < n; ++i) {
    saa += (a[i] - ma) * (a[i] - ma);
    sbb += (b[i] - mb) * (b[i] - mb);
    sab += (a[i] - ma) * (b[i] - mb);
  }
  // A series that is flat by the same per-value threshold gives 0, avoiding a division by a spread
  // near zero.
  if (saa < 1e-12 * n || sbb < 1e-12 * n) return 0;
  return sab / std::sqrt(saa * sbb);
}

double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return 0;
  return Correlation(Ranks(a), Ranks(b));
}

std::vector<double> BlockMeans(const LinearImage& image, int blockWidth, int blockHeight) {
  std::vector<double> means;
  // Blocks that do not fit whole at the right or bottom edge are left out; a 10-wide image with
  // blockWidth 4 gives two blocks a row.
  for (int by = 0; by + blockHeight <= image.height; by += blockHeight)
    for (int bx = 0; bx + blockWidth <= image.width; bx += blockWidth) {
      double sum = 0;
      for (int y = by; y < by + blockHeight; ++y)
        for (int x = bx; x < bx + blockWidth; ++x) sum += image.At(x, y);
      means.push_back(sum / (blockWidth * blockHeight));
    }
  return means;
}

}  // namespace mozaikan
