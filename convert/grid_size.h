// The size of the character-art grid a block size gives a picture.
#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace mozaikan {

class TextPane;

// "(width div n)x(height div n)", for example "213x160" for 640 x 480 and
// n = 3, "-160x-120" for 320 x 240 and n = -2. n = 0 raises "ゼロによる除算".
Bytes GridSizeText(int64_t width, int64_t height, int64_t n);

// A grid with no cells to choose: none when it has no lines, and as many
// empty lines as it has, added to the pane, when it has none across. True
// for such a grid, which is then done; false when its cells are to be chosen.
bool AddedGridWithoutCells(int64_t lines, int64_t cols, TextPane& pane);

}  // namespace mozaikan
