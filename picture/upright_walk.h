// Turning pixels stored sideways or mirrored upright, as an Exif orientation
// says, on plain memory: the one walk behind both the whole-picture path and
// the command line's JPEG path.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mozaikan {

// True for the orientations (5 to 8) that swap width and height.
inline bool OrientationSwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

// Writes the upright form of the w x h pixels at stored (line bytes a row,
// bytes a pixel) to out (outLine bytes a row), for an orientation of 2 to 8:
// 2 mirrored left to right, 3 turned half round, 4 mirrored top to bottom,
// 5 mirrored along the main diagonal, 6 turned a quarter clockwise, 7 mirrored
// along the other diagonal, 8 turned a quarter anticlockwise.
void WalkUpright(const uint8_t* stored, ptrdiff_t line, int bytes, int w, int h, int orientation,
                 uint8_t* out, ptrdiff_t outLine);

}  // namespace mozaikan
