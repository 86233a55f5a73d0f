// A Gaussian blur of a unit lattice (its edges extended by their own points):
// how the eye sees a cell's ink or light, finer detail weighing less.
#pragma once

#include <array>

#include "table/unit_shapes.h"

namespace mozaikan {

class LatticeBlur {
 public:
  using Lattice = std::array<float, UnitShapes::kPoints>;

  // sigma in lattice points, above 0; the kernel reaches 3 points each way.
  // The blur takes the processor's widest vectors unless anyProcessor asks
  // for the form every processor runs (the same to the last bit).
  explicit LatticeBlur(double sigma, bool anyProcessor = false);
  Lattice operator()(const float* values) const;

 private:
  static constexpr int kL = UnitShapes::kLattice;
  std::array<std::array<float, kL>, kL> weights_{};  // one side's: [to][from]
  // The same by source: for each `from`, the weights of every `to`.
  std::array<std::array<float, kL>, kL> byFrom_{};
  bool wide_;
};

}  // namespace mozaikan
