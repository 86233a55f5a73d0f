#include "picture/file_digest.h"

#include <cstring>

namespace mozaikan {
namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;

constexpr uint64_t RotateLeft(uint64_t x, int by) { return (x << by) | (x >> (64 - by)); }

uint64_t Load(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Every bit of the input reaches every bit of the output (MurmurHash3's finaliser).
constexpr uint64_t Mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDULL;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ULL;
  return x ^ (x >> 33);
}

}  // namespace

Digest DigestOf(std::string_view bytes) {
  // Two lanes of 64 bits, each taking every other word; words are read as
  // the machine stores them, which only matters between machines.
  uint64_t a = kPrime1, b = kPrime2;
  const char* p = bytes.data();
  size_t left = bytes.size();
  for (; left >= 16; p += 16, left -= 16) {
    a = RotateLeft(a ^ (Load(p) * kPrime2), 31) * kPrime1;
    b = RotateLeft(b ^ (Load(p + 8) * kPrime1), 29) * kPrime2;
  }
  char tail[16] = {};
  std::memcpy(tail, p, left);
  a = RotateLeft(a ^ (Load(tail) * kPrime2), 31) * kPrime1;
  b = RotateLeft(b ^ (Load(tail + 8) * kPrime1), 29) * kPrime2;
  const uint64_t length = bytes.size();
  a = Mix(a ^ length);
  b = Mix(b ^ RotateLeft(length, 32));
  return {Mix(a + b), Mix(b ^ RotateLeft(a, 17))};
}

}  // namespace mozaikan
