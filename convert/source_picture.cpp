#include "convert/source_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cstdlib>
#include <string>

#include "base/arith.h"
#include "base/error.h"
#include "base/file_system.h"
#include "convert/jpeg_decoder.h"
#include "convert/picture_limits.h"
#include "table/split_at.h"

namespace mozaikan {
namespace {

void FoldAsciiCapitals(Bytes& text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

bool IsJpegExtension(const Bytes& ext) { return ext == "jpg" || ext == "jpeg"; }

SourcePicture RasterPicture(const QImage& image) {
  SourcePicture picture;
  picture.IsRaster = true;
  picture.Pixels = Raster(image);
  picture.Display = picture.Pixels.Image();
  picture.Width = picture.Pixels.Width();
  picture.Height = picture.Pixels.Height();
  return picture;
}

SourcePicture ShownPicture(const QImage& image) {
  SourcePicture picture;
  picture.Display = image;
  picture.Width = image.width();
  picture.Height = image.height();
  return picture;
}

// Reads a picture of the given Qt format from memory, refusing sizes over the
// limit before any pixel is allocated. invalid is raised for data the reader
// does not take.
QImage ReadWithQt(const std::string& data, const char* format, const Error& invalid) {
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

}  // namespace

SourcePicture SourcePicture::Blank() {
  SourcePicture picture;
  picture.Width = kBlankViewWidth;
  picture.Height = kBlankViewHeight;
  return picture;
}

const Raster& SourcePicture::RequirePixels() const {
  if (!IsRaster) throw NotRasterError();
  return Pixels;
}

Bytes LastExtension(const Bytes& name) {
  // The last path component starts after the last "/", "\" or ":"; a "\"
  // that is the second byte of a two-byte character is no separator.
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(name[i]);
    if (IsLeadByte(b)) {
      ++i;
    } else if (b == '/' || b == '\\' || b == ':') {
      start = i + 1;
    }
  }
  const size_t dot = name.rfind('.');
  if (dot == Bytes::npos || dot < start) return Bytes();
  return name.substr(dot + 1);
}

SourcePicture LoadSourcePicture(const Bytes& name) {
  if (TakesJpegBranch(name)) return RasterPicture(DecodeJpeg(ReadPictureFile(name)));

  const Bytes ext = LastExtension(name);
  Bytes kind = ext;
  FoldAsciiCapitals(kind);
  if (kind == "bmp")
    return RasterPicture(ReadWithQt(ReadPictureFile(name), "bmp", InvalidBitmapError()));
  if (IsJpegExtension(kind)) return ShownPicture(DecodeJpeg(ReadPictureFile(name)));
  if (kind == "ico")
    return ShownPicture(
        ReadWithQt(ReadPictureFile(name), "ico", Error::FromUtf8("アイコン イメージが不正です")));
  throw UnknownExtensionError(ext);
}

Bytes GridSizeText(int64_t width, int64_t height, int64_t n) {
  return std::to_string(IntDiv(width, n)) + "x" + std::to_string(IntDiv(height, n));
}

}  // namespace mozaikan
