/*
 * Collects a glyph table's distinct two-byte units in the order they first appear, using a set to
 * skip repeats.
 */
#include "table/unit_shapes.h"

#include <unordered_set>

#include "table/glyph_table.h"

namespace mozaikan {

std::vector<Bytes> TableUnits(const GlyphTable& table, std::vector<int>* rows) {
  std::vector<Bytes> units;
  std::unordered_set<Bytes> seen;
  // r < kTableRows bounds the walk even when MaxRow is larger.
  for (int r = 0; r <= table.MaxRow && r < kTableRows; ++r)
    for (const Bytes& cell : table.Candidates[r])
      for (size_t i = 0; i + 2 <= cell.size(); i += 2) {
        Bytes unit = cell.substr(i, 2);
        if (!seen.insert(unit).second) continue;
        units.push_back(std::move(unit));
        if (rows) rows->push_back(r);
      }
  return units;
}

}  // namespace mozaikan
