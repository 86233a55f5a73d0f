/*
 * Makes MT19937-64 numbers in batches. Seed fills the 312-word state and sets next_ to 312, so the
 * first call to operator() runs Refill. Refill twists the whole state in place and tempers every
 * word into out_, which is then handed out one word at a time.
 */
#include "table/twister.h"

#include "base/vector_clones.h"

namespace mozaikan {
namespace {

constexpr int kN = 312, kM = 156;
constexpr uint64_t kMatrix = 0xB5026F5AA96619E9ull;
constexpr uint64_t kUpper = ~uint64_t{0} << 31, kLower = ~kUpper;

inline uint64_t Twist(uint64_t k, uint64_t k1, uint64_t km) {
  const uint64_t y = (k & kUpper) | (k1 & kLower);
  // -(y & 1) is all ones when y is odd and zero when it is even, so the matrix is XORed in only
  // for odd y.
  return km ^ (y >> 1) ^ (-(y & 1) & kMatrix);
}

MOZAIKAN_VECTOR_CLONES
void TwistAndTemper(uint64_t* x, uint64_t* out) {
  for (int k = 0; k < kN - kM; ++k) x[k] = Twist(x[k], x[k + 1], x[k + kM]);
  // The loop is split so that no index needs a modulo: from kN - kM on, the partner x[k + kM]
  // wraps round to x[k + kM - kN], and the last word pairs with x[0], which the first loop has
  // already renewed.
  for (int k = kN - kM; k < kN - 1; ++k) x[k] = Twist(x[k], x[k + 1], x[k + kM - kN]);
  x[kN - 1] = Twist(x[kN - 1], x[0], x[kM - 1]);
  for (int k = 0; k < kN; ++k) {
    uint64_t z = x[k];
    z ^= (z >> 29) & 0x5555555555555555ull;
    z ^= (z << 17) & 0x71D67FFFEDA60000ull;
    z ^= (z << 37) & 0xFFF7EEE000000000ull;
    z ^= z >> 43;
    out[k] = z;
  }
}

}  // namespace

void Twister::Seed(uint64_t seed) {
  state_[0] = seed;
  for (int i = 1; i < kN; ++i)
    state_[i] = 6364136223846793005ull * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
  next_ = kN;
}

void Twister::Refill() {
  TwistAndTemper(state_.data(), out_.data());
  next_ = 0;
}

}  // namespace mozaikan
