// The 64-bit Mersenne Twister (MT19937-64): the same numbers as
// std::mt19937_64 for the same seed, made 312 at a time in loops the
// compiler can vectorise, each then handed out with one load.
#pragma once

#include <array>
#include <cstdint>

namespace mozaikan {

class Twister {
 public:
  explicit Twister(uint64_t seed = 5489) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t operator()() {
    if (next_ == kN) Refill();
    return out_[next_++];
  }

 private:
  static constexpr int kN = 312;
  void Refill();

  std::array<uint64_t, kN> state_;
  std::array<uint64_t, kN> out_;  // the tempered numbers of the current state
  int next_ = kN;
};

}  // namespace mozaikan
