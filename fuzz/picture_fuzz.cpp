// Any file named as a PNG, GIF, TIFF or WebP picture loads as a raster or
// fails with the program's error, within the picture size limit; the Exif
// readers take any bytes. The name follows the data's first bytes so that the
// seeds reach their own reader; the loader itself goes by the name only.
#include <cstdlib>
#include <string_view>

#include "load_as_picture.h"
#include "picture/exif_orientation.h"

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

  fuzz::LoadAsPicture(bytes, size, ExtensionFor(data));
  return 0;
}
