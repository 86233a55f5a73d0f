#include "convert/lattice_blur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace mozaikan {
namespace {

// The blur in the processor's widest form (where it has one) gives the very
// bits of the form every processor runs, for lattices of ink and of any
// value the chooser blurs, at each width of kernel.
TEST(LatticeBlur, EveryFormBlursToTheSameBits) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> values(-1, 2);
  for (const double sigma : {0.5, 1.0, 2.0}) {
    const LatticeBlur fastest(sigma), anywhere(sigma, true);
    for (int trial = 0; trial < 500; ++trial) {
      LatticeBlur::Lattice lattice;
      for (float& v : lattice) v = trial % 2 ? values(random) : static_cast<float>(random() % 2);
      const LatticeBlur::Lattice a = fastest(lattice.data()), b = anywhere(lattice.data());
      ASSERT_EQ(std::memcmp(a.data(), b.data(), sizeof a), 0) << sigma << " " << trial;
    }
  }
}

// A cell smaller than the lattice repeats each of its rows (in pairs, in
// fours, or the whole lattice one row): every form still blurs each point
// as the kernel says, its edges extended.
TEST(LatticeBlur, RepeatedRowsBlurAsTheKernelSays) {
  constexpr int kL = UnitShapes::kLattice;
  const double sigma = 1.0;
  double weight[kL][kL] = {};  // [to][from]
  for (int i = 0; i < kL; ++i) {
    double total = 0;
    for (int k = -3; k <= 3; ++k) total += std::exp(-0.5 * k * k / (sigma * sigma));
    for (int k = -3; k <= 3; ++k)
      weight[i][std::clamp(i + k, 0, kL - 1)] += std::exp(-0.5 * k * k / (sigma * sigma)) / total;
  }
  std::mt19937 random(5);
  std::uniform_real_distribution<float> values(0, 1);
  for (const bool anyProcessor : {false, true}) {
    const LatticeBlur blur(sigma, anyProcessor);
    for (const int rowsAlike : {2, 4, 8}) {
      LatticeBlur::Lattice lattice;
      for (int y = 0; y < kL; ++y)
        for (int x = 0; x < kL; ++x)
          lattice[y * kL + x] = y % rowsAlike ? lattice[(y - 1) * kL + x] : values(random);
      const LatticeBlur::Lattice blurred = blur(lattice.data());
      for (int y = 0; y < kL; ++y)
        for (int x = 0; x < kL; ++x) {
          double expected = 0;
          for (int fy = 0; fy < kL; ++fy)
            for (int fx = 0; fx < kL; ++fx)
              expected += weight[y][fy] * weight[x][fx] * lattice[fy * kL + fx];
          ASSERT_NEAR(blurred[y * kL + x], expected, 1e-5)
              << anyProcessor << " " << rowsAlike << " " << y << " " << x;
        }
    }
  }
}

}  // namespace
}  // namespace mozaikan
