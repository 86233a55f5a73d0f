// The program's arithmetic: integer division truncating toward zero that
// fails on zero, and 80-bit extended floating point whose invalid operations,
// divisions by zero and overflows raise the run time's errors. Rounding to an
// integer takes halves to the even neighbour.
#pragma once

#include <cmath>
#include <cstdint>

#include "base/error.h"

namespace mozaikan {

using Extended = long double;
static_assert(sizeof(Extended) >= 10, "80-bit extended floating point is required");

inline int64_t IntDiv(int64_t a, int64_t b) {
  if (b == 0) throw IntegerDivisionByZeroError();
  return a / b;
}

inline Extended Checked(Extended v) {
  if (std::isnan(v)) throw InvalidFloatOperationError();
  if (std::isinf(v)) throw FloatOverflowError();
  return v;
}

inline Extended FloatDiv(Extended a, Extended b) {
  if (b == 0) {
    if (a == 0 || std::isnan(a)) throw InvalidFloatOperationError();
    throw FloatDivisionByZeroError();
  }
  return Checked(a / b);
}

// Nearest integer, halves to the even neighbour (the default rounding mode).
inline int64_t RoundHalfEven(Extended v) {
  Checked(v);
  if (v >= 9223372036854775807.0L || v < -9223372036854775808.0L)
    throw InvalidFloatOperationError();
  return std::llrint(v);
}

}  // namespace mozaikan
