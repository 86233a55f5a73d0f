// A glyph table file of any content loads or fails with the program's error,
// and every cell of what loaded can be drawn from and written back.
#include <cstdlib>

#include "art/text_pane.h"
#include "base/error.h"
#include "table/glyph_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mozaikan;
  TextPane pane;
  pane.SetText(TextPane::Normalize(std::string_view(reinterpret_cast<const char*>(data), size)));
  GlyphTable table;
  try {
    table.LoadFromLines(pane);
  } catch (const Error&) {
  }
  if (table.MaxRow < -1 || table.MaxRow > 100) std::abort();
  GlyphRandom random(1);
  for (int row = 0; row <= table.MaxRow; ++row) {
    for (int k = 0; k < kBiasClasses; ++k)
      if (PickGlyph(table, row, k, random).size() > 2) std::abort();
    table.FormatRow(row, table.Densities[row]);
  }
  return 0;
}
