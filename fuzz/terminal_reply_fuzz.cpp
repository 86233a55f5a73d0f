// Any bytes a terminal or the environment may hand over, read as the answer
// to the colour query, as COLORFGBG or as a locale name, give an answer
// without reading past them.
#include <string_view>

#include "terminal/locale_encoding.h"
#include "terminal/terminal_ground.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mozaikan::GroundOfColourReply(bytes);
  mozaikan::GroundOfColorFgBg(bytes);
  mozaikan::EncodingOfLocaleName(bytes);
  return 0;
}
