/*
 * Only leading blanks are allowed. An empty text, a bare sign, or anything after the digits raises
 * NotIntegerError.
 */
#include "base/integer_text.h"

#include "base/bytes.h"
#include "base/error.h"

namespace mozaikan {

int32_t ParseInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) throw NotIntegerError(Bytes(text));
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') throw NotIntegerError(Bytes(text));
    value = value * 10 + (c - '0');
    // The bound is 2147483648 so that -2147483648 parses. The positive 2147483648 is caught after
    // the sign is applied.
    if (value > 2147483648LL) throw NotIntegerError(Bytes(text));
  }
  if (negative) value = -value;
  if (value > INT32_MAX) throw NotIntegerError(Bytes(text));
  return static_cast<int32_t>(value);
}

}  // namespace mozaikan
