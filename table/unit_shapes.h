// The drawn shapes of a glyph table's units, as plain data: each unit's ink
// averaged onto a small square lattice. The conversion by shape reads them;
// whoever draws glyphs (the glyph meter) makes them.
#pragma once

#include <vector>

#include "base/bytes.h"

namespace mozaikan {

struct GlyphTable;

struct UnitShapes {
  static constexpr int kLattice = 8;  // lattice points a side
  static constexpr int kPoints = kLattice * kLattice;

  std::vector<Bytes> units;  // two bytes each, in the table's order
  std::vector<float> ink;    // kPoints a unit, row by row: 0 paper to 1 ink
  std::vector<int> rows;     // the table row each unit first appears in

  const float* InkOf(size_t unit) const { return ink.data() + unit * kPoints; }
};

// Every distinct whole unit of the table's rows 0 to MaxRow, row by row and
// class by class, each once where it first appears (a cell's odd last byte is
// no unit). The rows each first appears in go to `rows` when given.
std::vector<Bytes> TableUnits(const GlyphTable& table, std::vector<int>* rows = nullptr);

}  // namespace mozaikan
