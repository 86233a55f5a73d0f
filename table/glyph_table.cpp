/*
 * Reads, writes and edits the glyph table's rows, and picks one candidate unit from a cell.
 * Loading parses each pane line into a density and nine cells. Saving formats each row back and
 * stages it in the pane. Cell edits and picks check the row and class first and raise an error
 * when either is out of range.
 */
#include "table/glyph_table.h"

#include <string>

#include "art/text_pane.h"
#include "base/error.h"
#include "base/split_at.h"

namespace mozaikan {
namespace {

void CheckCell(int row, int biasClass) {
  if (row < 0 || row >= kTableRows || biasClass < 0 || biasClass >= kBiasClasses)
    throw Error::FromUtf8("グリフ表の範囲外の行または偏り型です（行 " + std::to_string(row) +
                          "、偏り型 " + std::to_string(biasClass) + "）");
}

}  // namespace

void GlyphTable::LoadFromLines(const TextPane& pane) {
  const int count = pane.Count();
  if (count > kTableRows)
    throw Error::FromUtf8("グリフ表は " + std::to_string(kTableRows) + " 行までです（" +
                          std::to_string(count) + " 行あります）");
  MaxRow = count - 1;
  Bytes s;
  for (int i = 0; i < count; ++i) {
    s = pane.Line(i);
    // Each field is split off the front of the line in turn, and the last class takes whatever is
    // left after the eighth cell.
    Densities[i] = ParseInteger(SplitAt(s, ",", '-'));
    s = SplitAt(s, ",", '+');
    for (int k = 0; k < kBiasClasses - 1; ++k) {
      Candidates[i][k] = SplitAt(s, ",", '-');
      s = SplitAt(s, ",", '+');
    }
    Candidates[i][kBiasClasses - 1] = s;
  }
}

Bytes GlyphTable::FormatRow(int row, int32_t number) const {
  // Only the row needs checking here; class 0 is always in range.
  CheckCell(row, 0);
  Bytes line = std::to_string(number);
  for (const Bytes& cell : Candidates[row]) {
    line.push_back(',');
    line.append(cell);
  }
  return line;
}

void GlyphTable::SaveAs(TextPane& pane, const Bytes& name) const {
  pane.Clear();
  // Rows past the table's last are never written, even when MaxRow is larger.
  for (int i = 0; i <= MaxRow && i < kTableRows; ++i) pane.Add(FormatRow(i, Densities[i]));
  pane.Save(name);
  pane.Clear();
}

void GlyphTable::ClearCells() {
  for (auto& row : Candidates)
    for (Bytes& cell : row) cell.clear();
}

void GlyphTable::ReplaceCell(int row, int biasClass, std::string_view units) {
  CheckCell(row, biasClass);
  Candidates[row][biasClass].assign(units);
}

void GlyphTable::AppendToCell(int row, int biasClass, std::string_view units) {
  CheckCell(row, biasClass);
  Candidates[row][biasClass].append(units);
}

void GlyphTable::RequireRows() const {
  // An empty pane loads as MaxRow -1, which this refuses.
  if (MaxRow < 0 || MaxRow >= kTableRows)
    throw Error::FromUtf8("グリフ表に行がありません（1 行から " + std::to_string(kTableRows) +
                          " 行までの表が必要です）");
}

void AppendGlyph(Bytes& out, const GlyphTable& table, int row, int biasClass, GlyphRandom& random) {
  CheckCell(row, biasClass);
  const Bytes& cell = table.Candidates[row][biasClass];
  // A one-unit cell is appended as it stands, with no draw, so the random sequence does not move.
  if (cell.size() == 2) {
    out.append(cell);
    return;
  }
  // A 6-byte cell draws Below(3), giving k from 0 to 2, and appends bytes 2k and 2k + 1; an empty
  // cell draws Below(0), which returns 0 and appends nothing.
  const size_t k = random.Below(static_cast<uint32_t>(cell.size() / 2));
  out.append(cell, 2 * k, 2);  // one byte, or none, when the cell ends sooner
}

Bytes PickGlyph(const GlyphTable& table, int row, int biasClass, GlyphRandom& random) {
  Bytes unit;
  AppendGlyph(unit, table, row, biasClass, random);
  return unit;
}

}  // namespace mozaikan
