// Grey pictures in linear light (0 black, 1 white) and what the eye model
// does with them: taking a photo's region to linear light at a given size,
// blurring with a Gaussian and sampling on a coarser grid.
#pragma once

#include <cstddef>
#include <vector>

namespace mozaikan {

class Raster;

struct LinearImage {
  int width = 0;
  int height = 0;
  std::vector<float> pixels;  // row by row

  LinearImage() = default;
  LinearImage(int w, int h, float value = 0) : width(w), height(h), pixels(size_t(w) * h, value) {}
  float& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  float At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// The relative luminance in linear light of an sRGB pixel.
float LinearLuminance(unsigned char r, unsigned char g, unsigned char b);

// The region [0, regionWidth) x [0, regionHeight) of the raster (in pixels,
// possibly fractional, within the raster) averaged by area onto width x height
// pixels of linear luminance.
LinearImage ResampleToLinear(const Raster& raster, double regionWidth, double regionHeight,
                             int width, int height);

// A separable Gaussian blur of standard deviation sigma (pixels); the edges
// are extended by their own pixels.
LinearImage GaussianBlur(const LinearImage& image, double sigma);

// Every step-th pixel, starting at step / 2, in both directions.
LinearImage Subsample(const LinearImage& image, int step);

}  // namespace mozaikan
