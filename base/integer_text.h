// Integers written as decimal text, as the glyph table file and the number
// fields hold them.
#pragma once

#include <cstdint>
#include <string_view>

namespace mozaikan {

// A decimal integer that fits 32 bits, with optional blanks before it and an
// optional sign; anything else raises "'%s' は整数ではありません".
int32_t ParseInteger(std::string_view text);

}  // namespace mozaikan
