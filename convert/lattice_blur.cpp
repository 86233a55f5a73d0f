#include "convert/lattice_blur.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/vector_clones.h"
#include "convert/float4.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;
using Weights = std::array<std::array<float, kL>, kL>;

// Whether row y holds the same bits as the row above it (a cell smaller than
// the lattice repeats each of its rows): its blur across is then that row's.
inline bool SameAsRowAbove(const float* values, int y) {
  return y > 0 && std::memcmp(values + y * kL, values + (y - 1) * kL, kL * sizeof(float)) == 0;
}

// A row of the lattice in two vectors: every point's sum is taken in the
// same order as one at a time, so the blur is the same to the last bit.
void BlurPlain(const Weights& byFrom, const Weights& weights, const float* values, float* out) {
  static_assert(kL == 8, "a row is two vectors of four");
  Float4 across[kL][2];
  for (int y = 0; y < kL; ++y) {
    if (SameAsRowAbove(values, y)) {
      across[y][0] = across[y - 1][0];
      across[y][1] = across[y - 1][1];
      continue;
    }
    Float4 low = {0, 0, 0, 0}, high = {0, 0, 0, 0};
    for (int k = 0; k < kL; ++k) {
      const float v = values[y * kL + k];
      const Float4 value = {v, v, v, v};
      low += Load4(&byFrom[k][0]) * value;
      high += Load4(&byFrom[k][4]) * value;
    }
    across[y][0] = low;
    across[y][1] = high;
  }
  for (int y = 0; y < kL; ++y) {
    Float4 low = {0, 0, 0, 0}, high = {0, 0, 0, 0};
    for (int k = 0; k < kL; ++k) {
      const float w = weights[y][k];
      if (w == 0) continue;
      const Float4 weight = {w, w, w, w};
      low += weight * across[k][0];
      high += weight * across[k][1];
    }
    std::memcpy(out + y * kL, &low, sizeof low);
    std::memcpy(out + y * kL + 4, &high, sizeof high);
  }
}

#ifdef MOZAIKAN_AVX2_BY_HAND

typedef float Float8 __attribute__((vector_size(32)));

// The same with a row as one vector of eight: each point's sum in the same
// order, the same operations (AVX2 fuses no multiply into an add).
__attribute__((target("avx2"))) void BlurAvx2(const Weights& byFrom, const Weights& weights,
                                              const float* values, float* out) {
  Float8 across[kL];
  for (int y = 0; y < kL; ++y) {
    if (SameAsRowAbove(values, y)) {
      across[y] = across[y - 1];
      continue;
    }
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

#endif

}  // namespace

LatticeBlur::LatticeBlur(double sigma, bool anyProcessor)
    : wide_(!anyProcessor && ProcessorHasAvx2()) {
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

LatticeBlur::Lattice LatticeBlur::operator()(const float* values) const {
  Lattice out;
#ifdef MOZAIKAN_AVX2_BY_HAND
  if (wide_) {
    BlurAvx2(byFrom_, weights_, values, out.data());
    return out;
  }
#endif
  BlurPlain(byFrom_, weights_, values, out.data());
  return out;
}

}  // namespace mozaikan
