// Any file named .bmp loads as a raster or fails with the program's error,
// within the picture size limit.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/error.h"
#include "base/file_system.h"
#include "convert/picture_limits.h"
#include "convert/source_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mozaikan;
  static const std::string name = "/dev/shm/mozaikan-fuzz-" + std::to_string(getpid()) + ".bmp";
  FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) return 0;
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
  return 0;
}
