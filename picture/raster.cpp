/*
 * Stores any picture as 24-bit RGB, converting only images in another format.
 */
#include "picture/raster.h"

namespace mozaikan {

Raster::Raster(const QImage& image)
    : image_(image.format() == QImage::Format_RGB888
                 ? image
                 : image.convertToFormat(QImage::Format_RGB888)) {}

}  // namespace mozaikan
