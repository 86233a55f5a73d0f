// The check the picture fuzz targets share: the bytes, written to a file of
// the given extension, load as a raster whose size matches what the picture
// says and stays within the pixel limit, or fail with the program's error.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/error.h"
#include "base/file_system.h"
#include "picture/picture_limits.h"
#include "picture/source_picture.h"

namespace mozaikan::fuzz {

inline void LoadAsPicture(const uint8_t* data, size_t size, const std::string& extension) {
  const std::string name = "/dev/shm/mozaikan-fuzz-" + std::to_string(getpid()) + "." + extension;
  FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) return;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  try {
    const SourcePicture picture = LoadSourcePicture(NameFromOs(name));
    if (!picture.IsRaster) std::abort();
    if (picture.Width * int64_t{picture.Height} > kMaxPicturePixels) std::abort();
    const Raster& raster = picture.RequirePixels();
    if (raster.Width() != picture.Width || raster.Height() != picture.Height) std::abort();
    if (raster.Width() > 0 && raster.Height() > 0)
      raster.Pixel(raster.Width() - 1, raster.Height() - 1);
  } catch (const Error&) {
  }
  std::remove(name.c_str());
}

}  // namespace mozaikan::fuzz
