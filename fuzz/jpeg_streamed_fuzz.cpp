// Any bytes decoded as a JPEG file read a piece at a time give the rows, or
// the error, of the same bytes decoded whole from memory, whatever the start
// read first and the size of the pieces.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/error.h"
#include "picture/jpeg_decoder.h"

namespace {

template <typename Make>
std::string RowsOrError(Make make) {
  using namespace mozaikan;
  try {
    JpegRows rows = make();
    if (int64_t{rows.Width()} * rows.Height() > (int64_t{1} << 22)) return "too large to fuzz";
    std::string out = std::to_string(rows.Width()) + "x" + std::to_string(rows.Height());
    for (int y = 0; y < rows.Height(); ++y)
      out.append(reinterpret_cast<const char*>(rows.Row(y)), 3 * static_cast<size_t>(rows.Width()));
    return out;
  } catch (const Error& e) {
    return "error: " + e.Utf8();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mozaikan;
  // The first two bytes choose the start and the pieces; an empty file is
  // never read in pieces.
  if (size < 3) return 0;
  const std::string_view jpeg(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t start = std::min<size_t>(data[0] * 4, jpeg.size());
  const size_t piece = 1 + data[1] * 64;
  const std::string whole = RowsOrError([&] { return JpegRows(jpeg); });
  size_t at = start;
  const std::string streamed = RowsOrError([&] {
    return JpegRows(jpeg.substr(0, start), [&](char* buffer, size_t n) {
      const size_t got = std::min({n, piece, jpeg.size() - at});
      std::copy_n(jpeg.data() + at, got, buffer);
      at += got;
      return got;
    });
  });
  if (streamed != whole) std::abort();
  return 0;
}
