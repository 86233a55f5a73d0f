#include "picture/qt_image_reading.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>

#include "picture/picture_limits.h"

namespace mozaikan {

QImage ReadWithQt(const std::string& data, const char* format, const Error& invalid,
                  bool requireSize) {
  QByteArray bytes = QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  // The name decides the kind: a PNG or GIF renamed to .bmp is not a bitmap.
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(false);
  // The largest picture held as 32-bit pixels, with room to spare.
  reader.setAllocationLimit(static_cast<int>((kMaxPicturePixels * 4) >> 20) + 64);
  // The size in the header, when the reader can tell it without decoding; a
  // top-down BMP declares a negative height.
  const QSize declared = reader.size();
  if (declared != QSize())
    CheckPictureSize(std::abs(int64_t{declared.width()}), std::abs(int64_t{declared.height()}));
  else if (requireSize)
    throw invalid;
  // The reader fills a picture of the right size and format in place. Starting
  // from a cleared one keeps the rows a truncated file does not hold the same
  // on every load instead of leaving whatever the memory held.
  QImage image;
  const QImage::Format declaredFormat = reader.imageFormat();
  const QSize size(std::abs(declared.width()), std::abs(declared.height()));
  if (declaredFormat != QImage::Format_Invalid && !size.isEmpty()) {
    image = QImage(size, declaredFormat);
    if (image.isNull()) throw PictureMemoryError(size.width(), size.height());
    image.fill(0);
  }
  if (!reader.read(&image) || image.isNull()) throw invalid;
  CheckPictureSize(image.width(), image.height());
  return image;
}

bool CanReadWithQt(const char* format) {
  return QImageReader::supportedImageFormats().contains(QByteArray(format));
}

namespace {

// c over white at opacity a, both on 0 to 255.
inline uchar OverWhite(int c, int a) {
  return static_cast<uchar>((c * a + 255 * (255 - a) + 127) / 255);
}

}  // namespace

QImage OnWhite(const QImage& picture) {
  if (!picture.hasAlphaChannel()) {
    QImage out = picture.convertToFormat(QImage::Format_RGB888);
    if (out.isNull()) throw PictureMemoryError(picture.width(), picture.height());
    return out;
  }
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  QImage out(picture.size(), QImage::Format_RGB888);
  if (argb.isNull() || out.isNull()) throw PictureMemoryError(picture.width(), picture.height());
  for (int y = 0; y < out.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    uchar* row = out.scanLine(y);
    for (int x = 0; x < out.width(); ++x, row += 3) {
      const int a = qAlpha(in[x]);
      row[0] = OverWhite(qRed(in[x]), a);
      row[1] = OverWhite(qGreen(in[x]), a);
      row[2] = OverWhite(qBlue(in[x]), a);
    }
  }
  return out;
}

}  // namespace mozaikan
