// A whole JPEG picture decoded into an image of the toolkit; the rows
// themselves are decoded without it (jpeg_decoder.cpp).
#include "picture/jpeg_picture.h"

#include "base/error.h"
#include "picture/exif_orientation.h"
#include "picture/jpeg_decoder.h"
#include "picture/picture_limits.h"
#include "picture/upright.h"

namespace mozaikan {

QImage DecodeJpeg(std::string_view data) {
  JpegRows rows(data);
  QImage image(rows.Width(), rows.Height(), QImage::Format_RGB888);
  if (image.isNull()) throw PictureMemoryError(rows.Width(), rows.Height());
  for (int y = 0; y < rows.Height(); ++y) rows.ReadRow(image.scanLine(y));
  rows.Finish();
  return image;
}

QImage DecodeUprightJpeg(const std::string& data) {
  return TurnUpright(DecodeJpeg(data), JpegOrientation(data));
}

}  // namespace mozaikan
