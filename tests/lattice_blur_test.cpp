#include "convert/lattice_blur.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mozaikan
