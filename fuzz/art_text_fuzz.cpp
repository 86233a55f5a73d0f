// Any bytes read as art, in either encoding, give lines of characters that
// lie side by side within the limits, or the program's own error.
#include <cstdlib>

#include "base/error.h"
#include "score/art_text.h"

namespace {

void Check(const mozaikan::ArtText& art) {
  if (art.lines.size() > static_cast<size_t>(mozaikan::kMaxArtLines)) std::abort();
  if (art.columns > mozaikan::kMaxArtColumns) std::abort();
  for (const auto& line : art.lines) {
    int column = 0;
    for (const mozaikan::ArtCharacter& c : line) {
      if (c.column != column || (c.width != 1 && c.width != 2)) std::abort();
      column += c.width;
    }
    if (column > art.columns) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    Check(mozaikan::ReadUtf8Art(bytes));
  } catch (const mozaikan::Error&) {
  }
  try {
    Check(mozaikan::ReadCp932Art(bytes));
  } catch (const mozaikan::Error&) {
  }
  return 0;
}
