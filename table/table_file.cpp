/*
 * Loads the named table file into the glyph table by way of the pane, which is left cleared when
 * every step succeeds.
 */
#include "table/table_file.h"

#include "art/text_pane.h"
#include "table/glyph_table.h"

namespace mozaikan {

void LoadGlyphTableFile(TextPane& pane, GlyphTable& table, const Bytes& name) {
  pane.Clear();
  pane.Load(name);
  table.LoadFromLines(pane);
  pane.Clear();
}

}  // namespace mozaikan
