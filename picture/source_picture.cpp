/*
 * Loads a source picture by name in two stages: PlanLoad picks a loader from the name alone,
 * before any file is read, so an unknown extension fails without touching the disk. Decode then
 * turns the bytes into either a raster picture or a picture that is only shown and has no pixels.
 * LoadSourcePicture and ReloadSourcePicture stamp the result with the name and the digest of its
 * bytes, and ReloadSourcePicture compares these to hand back the held picture unchanged.
 * DecodeSourcePicture leaves both at their defaults.
 */
#include "picture/source_picture.h"

#include <string>

#include "base/error.h"
#include "base/file_extensions.h"
#include "picture/jpeg_picture.h"
#include "picture/picture_errors.h"
#include "picture/picture_file.h"
#include "picture/picture_formats.h"
#include "picture/qt_image_reading.h"

namespace mozaikan {
namespace {

void FoldAsciiCapitals(Bytes& text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

bool IsJpegExtension(const Bytes& ext) { return ext == "jpg" || ext == "jpeg"; }

// Display is taken from the raster's converted image, not from the input, so it has the raster's
// 24-bit format.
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

}  // namespace

const Raster& SourcePicture::RequirePixels() const {
  if (!IsRaster) throw NotRasterError();
  return Pixels;
}

namespace {

// The loader a name takes, chosen before the file is read.
enum class Loader { Jpeg, Bmp, ShownJpeg, Format, Icon };

struct LoadPlan {
  Loader loader;
  Bytes ext;  // as written in the name
  const PictureFormat* format = nullptr;
};

LoadPlan PlanLoad(const Bytes& name) {
  // The JPEG branch is tested first, so a name it takes never reaches the extension tests below.
  if (TakesJpegBranch(name)) return {Loader::Jpeg, Bytes()};
  const Bytes ext = LastExtension(name);
  // The folded copy chooses the loader, while the extension as written is kept for
  // ReadPictureFormat and the error message.
  Bytes kind = ext;
  FoldAsciiCapitals(kind);
  if (kind == "bmp") return {Loader::Bmp, ext};
  if (IsJpegExtension(kind)) return {Loader::ShownJpeg, ext};
  if (const PictureFormat* format = FindPictureFormat(kind)) return {Loader::Format, ext, format};
  if (kind == "ico") return {Loader::Icon, ext};
  throw UnknownExtensionError(ext);
}

SourcePicture Decode(const LoadPlan& plan, const std::string& data) {
  switch (plan.loader) {
    case Loader::Jpeg:
      return RasterPicture(DecodeUprightJpeg(data));
    case Loader::Bmp:
      return RasterPicture(ReadWithQt(data, "bmp", InvalidBitmapError()));
    case Loader::ShownJpeg:
      return ShownPicture(DecodeUprightJpeg(data));
    case Loader::Format:
      return RasterPicture(ReadPictureFormat(data, *plan.format, plan.ext));
    case Loader::Icon:
      break;
  }
  // Icon breaks out of the switch to reach this line.
  return ShownPicture(ReadWithQt(data, "ico", Error::FromUtf8("アイコン イメージが不正です")));
}

}  // namespace

SourcePicture LoadSourcePicture(const Bytes& name) {
  const LoadPlan plan = PlanLoad(name);
  const std::string data = ReadPictureFile(name);
  SourcePicture picture = Decode(plan, data);
  picture.FileName = name;
  picture.FileDigest = DigestOf(data);
  return picture;
}

SourcePicture DecodeSourcePicture(const Bytes& name, const std::string& data) {
  return Decode(PlanLoad(name), data);
}

SourcePicture ReloadSourcePicture(const Bytes& name, const SourcePicture& held) {
  const LoadPlan plan = PlanLoad(name);
  const std::string data = ReadPictureFile(name);
  const Digest digest = DigestOf(data);
  // An empty held name means the held picture came from no file, so it is never reused even when
  // the digests agree.
  if (!held.FileName.empty() && held.FileName == name && held.FileDigest == digest) return held;
  SourcePicture picture = Decode(plan, data);
  picture.FileName = name;
  picture.FileDigest = digest;
  return picture;
}

}  // namespace mozaikan
