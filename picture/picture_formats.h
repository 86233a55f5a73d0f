// The picture formats the general loader reads as rasters besides BMP: PNG,
// GIF (its first frame), TIFF (its first page) and WebP, through Qt's image
// readers.
#pragma once

#include <QImage>
#include <string>

#include "base/bytes.h"

namespace mozaikan {

struct PictureFormat {
  const char* qtFormat;
  const char* invalidMessage;                 // UTF-8, raised for a file the reader refuses
  int (*orientation)(std::string_view file);  // null: the format has none
};

// The format of an extension, ASCII capitals already folded ("png", "gif",
// "tif", "tiff", "webp"); null for any other.
const PictureFormat* FindPictureFormat(const Bytes& extension);

// The upright picture, as 24-bit red, green, blue with any transparency laid
// on white, of a file of the format. Raises the format's message for a file
// its reader refuses, "拡張子 .%s の画像形式は処理できません" with the given
// extension when no reader for it is installed, and the size-limit errors.
QImage ReadPictureFormat(const std::string& data, const PictureFormat& format,
                         const Bytes& extension);

}  // namespace mozaikan
