#include "convert/lattice_blur.h"

#include <algorithm>
#include <cmath>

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
}

LatticeBlur::Lattice LatticeBlur::operator()(const float* values) const {
  Lattice across{}, out{};
  for (int y = 0; y < kL; ++y)
    for (int x = 0; x < kL; ++x)
      for (int k = 0; k < kL; ++k) across[y * kL + x] += weights_[x][k] * values[y * kL + k];
  for (int y = 0; y < kL; ++y)
    for (int k = 0; k < kL; ++k) {
      const float w = weights_[y][k];
      if (w == 0) continue;
      for (int x = 0; x < kL; ++x) out[y * kL + x] += w * across[k * kL + x];
    }
  return out;
}

}  // namespace mozaikan
