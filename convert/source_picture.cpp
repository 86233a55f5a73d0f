/*
 * Loads a picture file, chosen by its extension, into a SourcePicture. The result is either a
 * raster, whose display image is made from its own pixels, or a picture that is only shown, which
 * keeps its image and size but no pixels. RequirePixels refuses the latter, and GridSizeText names
 * the grid of cells that a block size gives.
 */
#include "convert/source_picture.h"

#include <string>

#include "base/arith.h"
#include "base/error.h"
#include "base/file_extensions.h"
#include "picture/jpeg_picture.h"
#include "picture/picture_file.h"
#include "picture/picture_formats.h"
#include "picture/qt_image_reading.h"

namespace mozaikan {
namespace {

// Only the bytes A to Z are folded, so any other byte of an extension, such as part of a UTF-8
// sequence, stays as it is.
void FoldAsciiCapitals(Bytes& text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

bool IsJpegExtension(const Bytes& ext) { return ext == "jpg" || ext == "jpeg"; }

// The display image is taken from the raster rather than from the QImage, so what is shown comes
// from the same pixels the conversions read.
SourcePicture RasterPicture(const QImage& image) {
  SourcePicture picture;
  picture.IsRaster = true;
  picture.Pixels = Raster(image);
  picture.Display = picture.Pixels.Image();
  picture.Width = picture.Pixels.Width();
  picture.Height = picture.Pixels.Height();
  return picture;
}

// Only the image and its size are set, and no pixels are kept.
SourcePicture ShownPicture(const QImage& image) {
  SourcePicture picture;
  picture.Display = image;
  picture.Width = image.width();
  picture.Height = image.height();
  return picture;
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

SourcePicture LoadSourcePicture(const Bytes& name) {
  // The JPEG branch is tested on the whole name before any extension, and it gives a raster; a jpg
  // or jpeg extension that does not take it gives a picture that is only shown.
  if (TakesJpegBranch(name)) return RasterPicture(DecodeUprightJpeg(ReadPictureFile(name)));

  const Bytes ext = LastExtension(name);
  Bytes kind = ext;
  FoldAsciiCapitals(kind);
  if (kind == "bmp")
    return RasterPicture(ReadWithQt(ReadPictureFile(name), "bmp", InvalidBitmapError()));
  if (IsJpegExtension(kind)) return ShownPicture(DecodeUprightJpeg(ReadPictureFile(name)));
  // The table is searched with the folded extension, but the file is read with the extension as
  // written.
  if (const PictureFormat* format = FindPictureFormat(kind))
    return RasterPicture(ReadPictureFormat(ReadPictureFile(name), *format, ext));
  if (kind == "ico")
    return ShownPicture(
        ReadWithQt(ReadPictureFile(name), "ico", Error::FromUtf8("アイコン イメージが不正です")));
  throw UnknownExtensionError(ext);
}

Bytes GridSizeText(int64_t width, int64_t height, int64_t n) {
  return std::to_string(IntDiv(width, n)) + "x" + std::to_string(IntDiv(height, n));
}

}  // namespace mozaikan
