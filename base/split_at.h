// SplitAt: the text before or after the first occurrence of a separator.
#pragma once

#include <string_view>

#include "base/bytes.h"

namespace mozaikan {

// Side '-': the bytes before the first Sep (empty when Sep does not occur).
// Side '+': the bytes after the first Sep (all of S when a one-byte Sep does
// not occur). Any other side leaves result as it was.
void SplitAt(std::string_view s, std::string_view sep, char side, Bytes& result);
Bytes SplitAt(std::string_view s, std::string_view sep, char side);

}  // namespace mozaikan
