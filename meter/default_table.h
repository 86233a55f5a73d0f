// The default glyph table "MSG.dll" that ships with the program, made by
// measuring a fixed character set with the glyph meter.
//
// Character set: every full-width character of CP932's JIS X 0208 rows, that
// is every pair that CP932 assigns a character to under the lead bytes 0x81
// to 0x84 (symbols, digits, Latin, kana, Greek, Cyrillic, box drawing) and
// 0x88 to 0x9F and 0xE0 to 0xEA (the kanji of levels 1 and 2); the NEC and
// IBM extensions are left out. Each is measured with the meter at 96 dpi on
// IPAGothic with MaxRow = 50.
//
// Table: rows 0 to 50, row r headed by the density value r. A character
// measured at density d (0 to 50) and class k is a candidate of cell (d, k);
// characters denser than 50 are left out, as a table builder leaves rows 51
// to 100 out of its file. A cell keeps at most 16 of its measured
// characters, spread evenly over them in code order (the first, and then
// every n/16-th). A cell that measured none borrows the candidates of the
// nearest row of the same class that measured some (the lighter row on a
// tie), and where no row of that class measured any, the candidates of its
// own row's class 0. So every cell holds at least one candidate.
#pragma once

#include <vector>

#include "base/bytes.h"
#include "table/glyph_table.h"

namespace mozaikan {

class GlyphMeter;

constexpr char kDefaultTableFamily[] = "IPAGothic";
constexpr int kDefaultTableDpi = 96;
constexpr int kDefaultTableMaxRow = 50;
constexpr int kDefaultTableCellLimit = 16;

// The character set above, in code order, one two-byte unit each.
std::vector<Bytes> DefaultTableCharacters();

struct DefaultTableReport {
  int measured = 0;       // characters measured
  int leftOut = 0;        // of them denser than 50
  int borrowedCells = 0;  // cells filled from another cell
};

// Measures the character set with a meter that is set up (the caller picks
// the font and resolution) and builds the table. MaxRow is 50.
GlyphTable BuildDefaultTable(GlyphMeter& meter, DefaultTableReport* report = nullptr);

// The table file's bytes: rows 0 to MaxRow headed by their density values,
// each line ended by CR LF, as the text pane saves them.
Bytes TableFileText(const GlyphTable& table);

}  // namespace mozaikan
