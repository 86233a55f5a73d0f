#include "convert/lattice_blur.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "convert/float4.h"

namespace mozaikan {

LatticeBlur::LatticeBlur(double sigma) {
  for (int i = 0; i < kL; ++i) {
    double total = 0;
    for (int k = -3; k <= 3; ++k) {
      const double w = std::exp(-0.5 * k * k / (sigma * sigma));
      weights_[i][std::clamp(i + k, 0, kL - 1)] += static_cast<float>(w);
      total += w;
    }
    for (float& w : weights_[i]) w = static_cast<float>(w / total);
  }
  for (int to = 0; to < kL; ++to)
    for (int from = 0; from < kL; ++from) byFrom_[from][to] = weights_[to][from];
}

// A row of the lattice in two vectors: every point's sum is taken in the
// same order as one at a time, so the blur is the same to the last bit.
LatticeBlur::Lattice LatticeBlur::operator()(const float* values) const {
  static_assert(kL == 8, "a row is two vectors of four");
  Float4 across[kL][2];
  for (int y = 0; y < kL; ++y) {
    Float4 low = {0, 0, 0, 0}, high = {0, 0, 0, 0};
    for (int k = 0; k < kL; ++k) {
      const float v = values[y * kL + k];
      const Float4 value = {v, v, v, v};
      low += Load4(&byFrom_[k][0]) * value;
      high += Load4(&byFrom_[k][4]) * value;
    }
    across[y][0] = low;
    across[y][1] = high;
  }
  Lattice out;
  for (int y = 0; y < kL; ++y) {
    Float4 low = {0, 0, 0, 0}, high = {0, 0, 0, 0};
    for (int k = 0; k < kL; ++k) {
      const float w = weights_[y][k];
      if (w == 0) continue;
      const Float4 weight = {w, w, w, w};
      low += weight * across[k][0];
      high += weight * across[k][1];
    }
    std::memcpy(&out[y * kL], &low, sizeof low);
    std::memcpy(&out[y * kL + 4], &high, sizeof high);
  }
  return out;
}

}  // namespace mozaikan
