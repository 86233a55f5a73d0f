// Whole JPEG pictures as images of the toolkit.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace mozaikan {

// A whole JPEG file held in memory, decoded as JpegRows decodes it
// (jpeg_decoder.h), into a Format_RGB888 image; raises JpegRows' errors.
QImage DecodeJpeg(std::string_view data);

// The same, then turned upright by its Exif orientation.
QImage DecodeUprightJpeg(const std::string& data);

}  // namespace mozaikan
