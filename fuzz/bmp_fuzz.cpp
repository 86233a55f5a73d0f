// Any file named .bmp loads as a raster or fails with the program's error,
// within the picture size limit.
#include "load_as_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mozaikan::fuzz::LoadAsPicture(data, size, "bmp");
  return 0;
}
