// Encoding a picture as a baseline JFIF JPEG with libjpeg.
#pragma once

#include <QImage>
#include <string>

namespace mozaikan {

// The JPEG file's bytes: three components from the picture's red, green and
// blue, the given quality on libjpeg's 0 to 100 scale, not progressive, the
// library's defaults for everything else. Raises "JPEG エラー #%d" on a
// failure of the library.
std::string EncodeJpeg(const QImage& picture, int quality);

}  // namespace mozaikan
