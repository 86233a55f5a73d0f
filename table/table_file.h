// The part of start-up that reads the glyph table: the named file goes
// through the text pane into the table, and the pane is cleared again.
#pragma once

#include "base/bytes.h"

namespace mozaikan {

class TextPane;
struct GlyphTable;

// Clear the pane, load the file into it, hand its lines to the table, clear
// the pane. An error stops at its step, leaving what the steps before did.
void LoadGlyphTableFile(TextPane& pane, GlyphTable& table, const Bytes& name);

}  // namespace mozaikan
