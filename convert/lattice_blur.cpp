#include "convert/lattice_blur.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/vector_clones.h"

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

namespace {

constexpr int kL = UnitShapes::kLattice;
typedef float Float8 __attribute__((vector_size(32)));

// A row of the lattice as one vector (two where the processor's are
// narrower): every point's sum is taken in the same order as one at a time,
// so the blur is the same to the last bit in either form.
MOZAIKAN_VECTOR_CLONES
void BlurRows(const std::array<std::array<float, kL>, kL>& byFrom,
              const std::array<std::array<float, kL>, kL>& weights, const float* values,
              float* out) {
  static_assert(kL == 8, "a row is one vector of eight");
  Float8 across[kL];
  for (int y = 0; y < kL; ++y) {
    Float8 sum = {0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < kL; ++k) {
      const float v = values[y * kL + k];
      Float8 weight;
      std::memcpy(&weight, byFrom[k].data(), sizeof weight);
      sum += weight * Float8{v, v, v, v, v, v, v, v};
    }
    across[y] = sum;
  }
  for (int y = 0; y < kL; ++y) {
    Float8 sum = {0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < kL; ++k) {
      const float w = weights[y][k];
      if (w == 0) continue;
      sum += Float8{w, w, w, w, w, w, w, w} * across[k];
    }
    std::memcpy(out + y * kL, &sum, sizeof sum);
  }
}

}  // namespace

LatticeBlur::Lattice LatticeBlur::operator()(const float* values) const {
  Lattice out;
  BlurRows(byFrom_, weights_, values, out.data());
  return out;
}

}  // namespace mozaikan
