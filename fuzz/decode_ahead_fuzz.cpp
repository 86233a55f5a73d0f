// Any bytes converted as a JPEG decoded ahead on a second thread give the art
// or the error of decoding them on the converting thread, and leave no thread
// behind.
#include <cstdlib>
#include <string>

#include "art/text_pane.h"
#include "base/error.h"
#include "convert/tone_modes.h"
#include "picture/decode_ahead.h"
#include "picture/jpeg_decoder.h"
#include "table/glyph_random.h"
#include "table/glyph_table.h"

namespace {

mozaikan::GlyphTable SmallTable() {
  mozaikan::GlyphTable table;
  table.MaxRow = 4;
  for (int r = 0; r <= 4; ++r)
    for (int c = 0; c < mozaikan::kBiasClasses; ++c)
      table.Candidates[r][c] = std::string{char('A' + r), char('0' + c), 'x', 'y'};
  return table;
}

// The art of the data in the block mode chosen by its first byte, or the error.
std::string Convert(std::string_view data, int32_t block, bool ahead) {
  using namespace mozaikan;
  static const GlyphTable table = SmallTable();
  try {
    JpegRows rows(data);
    if (int64_t{rows.Width()} * rows.Height() > (int64_t{1} << 22)) return "too large to fuzz";
    GlyphRandom random(7);
    TextPane pane;
    if (ahead) {
      DecodeAheadRows decoded(rows.Width(), rows.Height(),
                              [&rows](uint8_t* out) { rows.ReadRow(out); });
      block == 1 ? TonePerPixel(decoded, table, random, pane)
                 : ToneBlocks(decoded, table, random, pane, block);
    } else {
      block == 1 ? TonePerPixel(rows, table, random, pane)
                 : ToneBlocks(rows, table, random, pane, block);
    }
    return pane.Text();
  } catch (const Error& e) {
    return "error: " + e.Utf8();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int32_t block = data[0] % 2 ? 1 : 3 + data[0] % 7;
  const std::string_view jpeg(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (Convert(jpeg, block, true) != Convert(jpeg, block, false)) std::abort();
  return 0;
}
