/*
 * Builds the default glyph table: every assigned full-width CP932 pair is measured for density and
 * bias class and grouped into cells, each cell is thinned to a fixed number of candidates, and
 * empty cells are filled from neighbouring rows of their class or from class 0.
 */
#include "meter/default_table.h"

#include <QString>
#include <array>

#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/error.h"
#include "meter/glyph_meter.h"

namespace mozaikan {
namespace {

using Units = std::vector<Bytes>;
using Cells = std::array<std::array<Units, kBiasClasses>, kDefaultTableMaxRow + 1>;

bool IsFullWidthLead(int b) {
  return (b >= 0x81 && b <= 0x84) || (b >= 0x88 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEA);
}

// At most `limit` units spread evenly over the list: indexes i * n / limit.
Units Spread(const Units& units, size_t limit) {
  // Example: 40 units with limit 16 keep indexes 0, 2, 5, 7, 10, 12 and so on up to 37.
  if (units.size() <= limit) return units;
  Units chosen;
  for (size_t i = 0; i < limit; ++i) chosen.push_back(units[i * units.size() / limit]);
  return chosen;
}

// The nearest row of the class with candidates of its own, the lighter one
// on a tie; -1 when the class has none at all.
int NearestFilledRow(const Cells& cells, int row, int biasClass) {
  // Starts at distance 1 because the caller only asks about an empty row; the lighter row is
  // tested first, so for row 10 with rows 8 and 12 filled it gives 8.
  for (int distance = 1; distance <= kDefaultTableMaxRow; ++distance) {
    for (const int r : {row - distance, row + distance})
      if (r >= 0 && r <= kDefaultTableMaxRow && !cells[r][biasClass].empty()) return r;
  }
  return -1;
}

}  // namespace

std::vector<Bytes> DefaultTableCharacters() {
  std::vector<Bytes> units;
  for (int lead = 0x81; lead <= 0xEA; ++lead) {
    if (!IsFullWidthLead(lead)) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const Bytes unit{static_cast<char>(lead), static_cast<char>(trail)};
      const QString text = Cp932ToQString(unit);
      // Pairs that decode to more than one character, or to the reserved code point of a byte, are
      // not characters CP932 assigns.
      if (text.size() == 1 && !IsEscape(text[0].unicode())) units.push_back(unit);
    }
  }
  return units;
}

GlyphTable BuildDefaultTable(GlyphMeter& meter, DefaultTableReport* report) {
  DefaultTableReport counts;
  Cells measured;
  for (const Bytes& unit : DefaultTableCharacters()) {
    ++counts.measured;
    const int32_t density = meter.GlyphDensity(unit);
    const int32_t biasClass = meter.GlyphBias(unit, kDefaultTableMaxRow);
    if (density > kDefaultTableMaxRow) {
      ++counts.leftOut;
      continue;
    }
    measured[density][biasClass].push_back(unit);
  }
  // Thinning comes before borrowing, so a borrowed cell also holds at most the cell limit of
  // candidates.
  for (auto& row : measured)
    for (Units& cell : row) cell = Spread(cell, kDefaultTableCellLimit);

  GlyphTable table;
  table.MaxRow = kDefaultTableMaxRow;
  for (int r = 0; r <= kDefaultTableMaxRow; ++r) table.Densities[r] = r;
  // Class 0 first: the other classes fall back on it.
  for (int k = 0; k < kBiasClasses; ++k) {
    for (int r = 0; r <= kDefaultTableMaxRow; ++r) {
      Bytes& cell = table.Candidates[r][k];
      const Units* source = &measured[r][k];
      if (source->empty()) {
        // Every empty cell counts, also one that falls back on class 0.
        ++counts.borrowedCells;
        const int from = NearestFilledRow(measured, r, k);
        if (from >= 0) {
          // Borrowing reads the measured cells, never the table's, so borrowed candidates are not
          // passed on again.
          source = &measured[from][k];
        } else if (k != 0) {
          cell = table.Candidates[r][0];
          continue;
        } else {
          throw Error::FromUtf8("既定のグリフ表を作れません: 偏り型 0 の文字がありません");
        }
      }
      for (const Bytes& unit : *source) cell += unit;
    }
  }
  if (report) *report = counts;
  return table;
}

Bytes TableFileText(const GlyphTable& table) {
  Bytes text;
  for (int r = 0; r <= table.MaxRow && r < kTableRows; ++r) {
    text += table.FormatRow(r, table.Densities[r]);
    text += "\r\n";
  }
  return text;
}

}  // namespace mozaikan
