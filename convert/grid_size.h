// The size of the character-art grid a block size gives a picture.
#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace mozaikan {

// "(width div n)x(height div n)", for example "213x160" for 640 x 480 and
// n = 3, "-160x-120" for 320 x 240 and n = -2. n = 0 raises "ゼロによる除算".
Bytes GridSizeText(int64_t width, int64_t height, int64_t n);

}  // namespace mozaikan
