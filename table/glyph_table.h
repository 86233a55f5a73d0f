// The glyph table: for each density row, for each of the nine bias classes,
// the candidate units (two bytes each, concatenated) that may stand for a cell.
// Its file, "MSG.dll", is CP932 text with one row a line: the density, then
// nine comma-separated candidate fields.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "base/integer_text.h"  // the numbers of the table file
#include "table/glyph_random.h"

namespace mozaikan {

class TextPane;

constexpr int kTableRows = 101;
constexpr int kBiasClasses = 9;

struct GlyphTable {
  std::array<int32_t, kTableRows> Densities{};
  std::array<std::array<Bytes, kBiasClasses>, kTableRows> Candidates{};
  int32_t MaxRow = 0;

  // Reads every line of the pane: MaxRow := Count - 1, then row i from line i.
  // A density field that is not a decimal integer raises
  // "'%s' は整数ではありません" with the rows before it loaded. A pane of more
  // than 101 lines is refused whole, before anything changes.
  void LoadFromLines(const TextPane& pane);
  // The density (or row number), then "," and each of the nine cells.
  Bytes FormatRow(int row, int32_t number) const;
  // Rows 0 to MaxRow headed by their densities, staged in the pane and saved
  // under the name; the pane is cleared before and after.
  void SaveAs(TextPane& pane, const Bytes& name) const;
  void ClearCells();
  void ReplaceCell(int row, int biasClass, std::string_view units);
  void AppendToCell(int row, int biasClass, std::string_view units);
  // Raises a clear error unless 0 <= MaxRow <= 100: a conversion needs rows.
  void RequireRows() const;
};

// One candidate of the cell, chosen uniformly; a one-unit cell takes no draw.
Bytes PickGlyph(const GlyphTable& table, int row, int biasClass, GlyphRandom& random);
// The same choice, appended to out.
void AppendGlyph(Bytes& out, const GlyphTable& table, int row, int biasClass, GlyphRandom& random);

}  // namespace mozaikan
