// Any bytes given to the JPEG decoder give an RGB picture within the size
// limit or the program's error.
#include <cstdlib>

#include "base/error.h"
#include "picture/jpeg_decoder.h"
#include "picture/jpeg_picture.h"
#include "picture/picture_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mozaikan;
  try {
    const QImage image = DecodeJpeg(std::string_view(reinterpret_cast<const char*>(data), size));
    if (image.format() != QImage::Format_RGB888) std::abort();
    if (int64_t{image.width()} * image.height() > kMaxPicturePixels) std::abort();
  } catch (const Error&) {
  }
  return 0;
}
