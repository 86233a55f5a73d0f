/*
 * Maps a folded extension to its Qt reader name, refusal message and orientation reader, then
 * reads the file through Qt, lays any transparency on white and turns it upright when the format
 * has an orientation reader.
 */
#include "picture/picture_formats.h"

#include "base/error.h"
#include "picture/exif_orientation.h"
#include "picture/picture_errors.h"
#include "picture/qt_image_reading.h"
#include "picture/upright.h"

namespace mozaikan {
namespace {

struct NamedFormat {
  const char* extension;
  PictureFormat format;
};

// Both "tif" and "tiff" name Qt's "tiff"; GIF and WebP have no orientation reader, so they are
// returned as stored.
const NamedFormat kFormats[] = {
    {"png", {"png", "PNG イメージが不正です", PngOrientation}},
    {"gif", {"gif", "GIF イメージが不正です", nullptr}},
    {"tif", {"tiff", "TIFF イメージが不正です", TiffOrientation}},
    {"tiff", {"tiff", "TIFF イメージが不正です", TiffOrientation}},
    {"webp", {"webp", "WebP イメージが不正です", nullptr}},
};

}  // namespace

const PictureFormat* FindPictureFormat(const Bytes& extension) {
  for (const NamedFormat& named : kFormats)
    if (extension == named.extension) return &named.format;
  return nullptr;
}

QImage ReadPictureFormat(const std::string& data, const PictureFormat& format,
                         const Bytes& extension) {
  if (!CanReadWithQt(format.qtFormat)) throw UnknownExtensionError(extension);
  const QImage stored =
      OnWhite(ReadWithQt(data, format.qtFormat, Error::FromUtf8(format.invalidMessage),
                         /*requireSize=*/true));
  return format.orientation ? TurnUpright(stored, format.orientation(data)) : stored;
}

}  // namespace mozaikan
