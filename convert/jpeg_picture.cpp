// A whole JPEG picture decoded into an image of the toolkit; the rows
// themselves are decoded without it (jpeg_decoder.cpp).
#include "base/error.h"
#include "convert/jpeg_decoder.h"
#include "convert/picture_limits.h"

namespace mozaikan {

QImage DecodeJpeg(std::string_view data) {
  JpegRows rows(data);
  QImage image(rows.Width(), rows.Height(), QImage::Format_RGB888);
  if (image.isNull()) throw PictureMemoryError(rows.Width(), rows.Height());
  for (int y = 0; y < rows.Height(); ++y) rows.ReadRow(image.scanLine(y));
  rows.Finish();
  return image;
}

}  // namespace mozaikan
