// Fixtures of the conversion tests: a glyph table whose units name their own
// cell, and the pictures and picture files they convert.
#pragma once

#include <string>

#include "base/bytes.h"
#include "table/glyph_table.h"
#include "tests/support/picture_files.h"

namespace mozaikan::test {

// A table of rows 0 to maxRow whose cell (row, class) holds the single unit
// of the letter 'A' + row followed by the digit of the class: "A0" is row 0,
// class 0; "s8" is row 50, class 8. Every conversion with it is deterministic
// and its output tells the row and class of every cell.
inline GlyphTable LetterTable(int maxRow) {
  GlyphTable table;
  table.MaxRow = maxRow;
  for (int r = 0; r <= maxRow; ++r) {
    table.Densities[r] = r;
    for (int c = 0; c < kBiasClasses; ++c)
      table.Candidates[r][c] = Bytes{static_cast<char>('A' + r), static_cast<char>('0' + c)};
  }
  return table;
}

// The same table as the text of a table file.
inline std::string LetterTableFile(int maxRow) {
  std::string text;
  const GlyphTable table = LetterTable(maxRow);
  for (int r = 0; r <= maxRow; ++r) text += table.FormatRow(r, r) + "\r\n";
  return text;
}

inline std::string Cell(int row, int biasClass) {
  return {static_cast<char>('A' + row), static_cast<char>('0' + biasClass)};
}

}  // namespace mozaikan::test
