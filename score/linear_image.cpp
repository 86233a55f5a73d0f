/*
 * Carries sRGB raster pixels into linear luminance and works on them: area-weighted resampling of
 * a region onto a smaller grid, separable Gaussian blurring with repeated edges, and point
 * subsampling. Resampling takes two passes, along rows and then down columns. Each pass is driven
 * by spans that list the source pixels one output pixel covers and their shares. The sRGB decoding
 * reads a table built once on first use.
 */
#include "score/linear_image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "picture/raster.h"

namespace mozaikan {
namespace {

// The sRGB transfer curve for each byte value: linear below 0.04045 and a 2.4 power above it,
// computed once on the first call.
const std::array<float, 256>& SrgbToLinear() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double v = i / 255.0;
      t[i] = static_cast<float>(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return t;
  }();
  return table;
}

// The source pixels under each of `count` equal parts of [0, extent), with
// the share of each: weights of one output pixel sum to 1.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

// For example, extent 10 and count 4 give step 2.5: part 1 covers [2.5, 5), first 2, with weights
// 0.5/2.5, 1/2.5, 1/2.5 = 0.2, 0.4, 0.4.
std::vector<Span> AreaSpans(double extent, int count) {
  std::vector<Span> spans(count);
  const double step = extent / count;
  for (int i = 0; i < count; ++i) {
    const double a = i * step, b = (i + 1) * step;
    Span& span = spans[i];
    span.first = static_cast<int>(std::floor(a));
    for (int s = span.first; s < b; ++s) {
      const double overlap = std::min<double>(b, s + 1) - std::max<double>(a, s);
      span.weights.push_back(static_cast<float>(overlap / step));
    }
  }
  return spans;
}

std::vector<float> GaussianKernel(double sigma) {
  // The kernel reaches three sigmas each way, at least one pixel, and is normalised so its weights
  // sum to 1; sigma 1.5 gives radius 5 and 11 taps.
  const int radius = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
  std::vector<float> kernel(2 * radius + 1);
  double sum = 0;
  for (int i = -radius; i <= radius; ++i)
    sum += kernel[i + radius] = std::exp(-0.5 * i * i / (sigma * sigma));
  for (float& k : kernel) k = static_cast<float>(k / sum);
  return kernel;
}

}  // namespace

float LinearLuminance(unsigned char r, unsigned char g, unsigned char b) {
  const auto& t = SrgbToLinear();
  return 0.2126f * t[r] + 0.7152f * t[g] + 0.0722f * t[b];
}

LinearImage ResampleToLinear(const Raster& raster, double regionWidth, double regionHeight,
                             int width, int height) {
  const std::vector<Span> columns = AreaSpans(regionWidth, width);
  const std::vector<Span> rows = AreaSpans(regionHeight, height);
  // Only the source rows and columns the region touches are read, capped at the raster's size;
  // spans that reach past them reuse the last one through the clamps below.
  const int sourceRows = std::min(raster.Height(), static_cast<int>(std::ceil(regionHeight)));
  const int sourceColumns = std::min(raster.Width(), static_cast<int>(std::ceil(regionWidth)));
  // Across first: every source row of the region to `width` pixels.
  LinearImage across(width, sourceRows);
  std::vector<float> line(sourceColumns);
  for (int y = 0; y < sourceRows; ++y) {
    const uint8_t* p = raster.Row(y);
    // Pixels are read as three consecutive bytes, R, G and B.
    for (int x = 0; x < sourceColumns; ++x, p += 3) line[x] = LinearLuminance(p[0], p[1], p[2]);
    for (int x = 0; x < width; ++x) {
      const Span& span = columns[x];
      float sum = 0;
      for (size_t k = 0; k < span.weights.size(); ++k)
        sum += span.weights[k] * line[std::min<int>(span.first + int(k), sourceColumns - 1)];
      across.At(x, y) = sum;
    }
  }
  LinearImage out(width, height);
  // Down second: each output row adds its span's rows of the first pass, weighted; out starts at 0
  // from its constructor.
  for (int y = 0; y < height; ++y) {
    const Span& span = rows[y];
    for (size_t k = 0; k < span.weights.size(); ++k) {
      const int sy = std::min<int>(span.first + int(k), sourceRows - 1);
      const float w = span.weights[k];
      for (int x = 0; x < width; ++x) out.At(x, y) += w * across.At(x, sy);
    }
  }
  return out;
}

LinearImage GaussianBlur(const LinearImage& image, double sigma) {
  const std::vector<float> kernel = GaussianKernel(sigma);
  const int radius = static_cast<int>(kernel.size() / 2);
  const int w = image.width, h = image.height;
  LinearImage across(w, h), out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      for (int k = -radius; k <= radius; ++k)
        sum += kernel[k + radius] * image.At(std::clamp(x + k, 0, w - 1), y);
      across.At(x, y) = sum;
    }
  // The vertical pass adds kernel-weighted rows of the horizontal result; rows beyond the top or
  // bottom repeat the first or the last.
  for (int y = 0; y < h; ++y)
    for (int k = -radius; k <= radius; ++k) {
      const int sy = std::clamp(y + k, 0, h - 1);
      const float weight = kernel[k + radius];
      for (int x = 0; x < w; ++x) out.At(x, y) += weight * across.At(x, sy);
    }
  return out;
}

// Width 10 with step 4 gives 2 columns, sampled at x = 2 and 6; columns left over at the right are
// dropped.
LinearImage Subsample(const LinearImage& image, int step) {
  LinearImage out(image.width / step, image.height / step);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.At(x, y) = image.At(x * step + step / 2, y * step + step / 2);
  return out;
}

}  // namespace mozaikan
