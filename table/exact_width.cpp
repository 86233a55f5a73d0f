/*
 * Keeps from a glyph table only the two-byte units a terminal draws exactly two columns wide. Such
 * a unit is either two narrow printable bytes or one CP932 character that decodes to a single wide
 * character that is not an escape. Each cell of a copy is filtered. A cell emptied by the filter
 * borrows the filtered units of the same class from the nearest row.
 */
#include "table/exact_width.h"

#include <algorithm>
#include <string>

#include "base/cp932.h"
#include "table/east_asian_wide.h"

namespace mozaikan {
namespace {

bool IsNarrowPrintable(unsigned char b) {
  return (b >= 0x20 && b < 0x7F) || (b >= 0xA1 && b <= 0xDF);
}

Bytes ExactWidthUnitsOf(const Bytes& cell) {
  Bytes kept;
  // Units are taken two bytes at a time from the start; an odd trailing byte is dropped.
  for (size_t at = 0; at + 2 <= cell.size(); at += 2)
    if (IsExactWidthUnit(std::string_view(cell).substr(at, 2))) kept.append(cell, at, 2);
  return kept;
}

// The exact-width units of class k in the row nearest to row that has any.
Bytes NearestExactUnits(const GlyphTable& table, int row, int k, int rows) {
  // Distance grows from 1 and the row above is tried before the row below, so ties go upward; with
  // no row holding units the cell stays empty.
  for (int distance = 1; distance < rows; ++distance)
    for (const int other : {row - distance, row + distance})
      if (other >= 0 && other < rows) {
        Bytes units = ExactWidthUnitsOf(table.Candidates[other][k]);
        if (!units.empty()) return units;
      }
  return Bytes();
}

}  // namespace

bool IsExactWidthUnit(std::string_view unit) {
  if (unit.size() != 2) return false;
  const auto first = static_cast<unsigned char>(unit[0]),
             second = static_cast<unsigned char>(unit[1]);
  if (IsNarrowPrintable(first) && IsNarrowPrintable(second)) return true;
  const std::u16string text = Utf16FromCp932(unit);
  // Every character CP932 holds lies in the basic plane.
  return text.size() == 1 && !IsEscape(text[0]) && IsEastAsianWide(text[0]);
}

GlyphTable ExactWidthTable(const GlyphTable& table) {
  GlyphTable exact = table;
  const int rows = std::min(table.MaxRow + 1, kTableRows);
  for (int row = 0; row < rows; ++row)
    for (int k = 0; k < kBiasClasses; ++k) {
      const Bytes& cell = table.Candidates[row][k];
      exact.Candidates[row][k] = ExactWidthUnitsOf(cell);
      // A cell that was empty, or held only one lone byte, stays empty rather than borrowing.
      if (exact.Candidates[row][k].empty() && cell.size() >= 2)
        exact.Candidates[row][k] = NearestExactUnits(table, row, k, rows);
    }
  return exact;
}

}  // namespace mozaikan
