// Any file named as a PNG, GIF, TIFF or WebP picture loads as a raster or
// fails with the program's error, within the picture size limit; the Exif
// readers take any bytes. The name follows the data's first bytes so that the
// seeds reach their own reader; the loader itself goes by the name only.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/file_system.h"
#include "convert/exif_orientation.h"
#include "convert/picture_limits.h"
#include "convert/source_picture.h"

namespace {

const char* ExtensionFor(std::string_view data) {
  if (data.substr(0, 4) == "\x89PNG") return "png";
  if (data.substr(0, 3) == "GIF") return "gif";
  if (data.substr(0, 2) == "II" || data.substr(0, 2) == "MM") return "tif";
  if (data.substr(0, 4) == "RIFF") return "webp";
  const char* const others[] = {"png", "gif", "tiff", "webp"};
  return others[data.size() % 4];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace mozaikan;
  const std::string_view data(reinterpret_cast<const char*>(bytes), size);
  for (const int orientation : {TiffOrientation(data), JpegOrientation(data), PngOrientation(data)})
    if (orientation < 1 || orientation > 8) std::abort();

  const std::string name =
      "/dev/shm/mozaikan-fuzz-" + std::to_string(getpid()) + "." + ExtensionFor(data);
  FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(bytes, 1, size, f);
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
  return 0;
}
