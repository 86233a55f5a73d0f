// The bias-class legend of the classification page: 180 x 55 pixels in
// white, black and pale cyan; for each class k (column x = 20k to 20k + 19)
// its digit and a pictogram of the cell's quadrants, black where the quadrant
// is the heavier and pale cyan where it is the lighter, and for classes 5 to
// 8 a second pictogram below; the caption "偏り型" under classes 0 to 2.
#pragma once

#include <QImage>

namespace mozaikan {

QImage LegendPicture();

}  // namespace mozaikan
