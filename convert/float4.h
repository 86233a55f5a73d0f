// Four floats in one vector register (SSE on any x86-64, NEON on ARM): each
// lane does exactly the scalar arithmetic, so sums taken lane by lane in a
// fixed order are the same bits on every machine.
#pragma once

#include <cstring>

namespace mozaikan {

typedef float Float4 __attribute__((vector_size(16)));

inline Float4 Load4(const float* p) {
  Float4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace mozaikan
