// The largest pictures the program loads. Every loader checks the size a file
// declares against these before it allocates any pixels.
#pragma once

#include <cstdint>

#include "base/error.h"

namespace mozaikan {

// 2^27 pixels: a 384 MB raster, and up to 256 MB of per-pixel character art.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 27;
// The largest picture file read into memory.
constexpr uint64_t kMaxPictureFileBytes = uint64_t{1} << 30;
// The most memory the JPEG decoder may use for its own work arrays.
constexpr long kMaxJpegDecoderMemory = 1024L << 20;
// The most scans a JPEG file may have; ordinary progressive files have about ten.
constexpr int kMaxJpegScans = 500;

// Raises an error when width x height is not a picture the program can hold.
void CheckPictureSize(int64_t width, int64_t height);

Error PictureTooLargeError(int64_t width, int64_t height);
Error PictureFileTooLargeError(const Bytes& name);
Error PictureMemoryError(int64_t width, int64_t height);

}  // namespace mozaikan
