/*
 * Checks a declared size against kMaxPicturePixels and builds the size and file errors, sizes
 * written as width x height.
 */
#include "picture/picture_limits.h"

#include <string>

namespace mozaikan {
namespace {

std::string Size(int64_t width, int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

void CheckPictureSize(int64_t width, int64_t height) {
  // Divides rather than multiplies so nothing overflows; a zero or negative side passes. E.g.
  // 16384 x 8192: 2^27 / 8192 = 16384, not exceeded, so allowed.
  if (width > 0 && height > 0 && width > kMaxPicturePixels / height)
    throw PictureTooLargeError(width, height);
}

Error PictureTooLargeError(int64_t width, int64_t height) {
  return Error::FromUtf8("画像が大きすぎます（" + Size(width, height) +
                         " ピクセル）。読み込めるのは " + std::to_string(kMaxPicturePixels) +
                         " ピクセルまでです");
}

Error PictureFileTooLargeError(const Bytes& name) {
  return Error(FormatMessage("ファイル %s は大きすぎて読み込めません", name));
}

Error PictureMemoryError(int64_t width, int64_t height) {
  return Error::FromUtf8("画像（" + Size(width, height) + " ピクセル）のメモリを確保できません");
}

}  // namespace mozaikan
