// Turning a picture stored sideways or mirrored upright, as its Exif
// orientation says.
#pragma once

#include <QImage>

namespace mozaikan {

// The picture as it should be seen, for an Exif orientation of 1 to 8:
// 2 mirrored left to right, 3 turned half round, 4 mirrored top to bottom,
// 5 mirrored along the main diagonal, 6 turned a quarter clockwise, 7 mirrored
// along the other diagonal, 8 turned a quarter anticlockwise. 1 (or anything
// else) gives the picture itself. Works on pictures of whole bytes per pixel;
// raises the memory error when the turned copy cannot be had.
QImage TurnUpright(const QImage& picture, int orientation);

}  // namespace mozaikan
