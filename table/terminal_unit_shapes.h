// The units' shapes as a terminal draws them. A terminal sets a full-width
// unit in its two cells at the size of its own font: the unit's em square
// fills the pair of cells neither across nor down, so a stroke drawn at the
// em's right or bottom edge lands well inside the cells, and the cells'
// last sliver is always ground. The art's cells are the terminal's, so a
// fit in the terminal's colours must see each unit there.
#pragma once

#include "table/unit_shapes.h"

namespace mozaikan {

// Where the em square of a full-width unit lies in its pair of terminal
// cells, as shares of the pair's width and height. Measured in xterm
// (monospace at 11 points, the unit in a Japanese gothic font; cells of 9 x
// 19 pixels): the em is 15.5 pixels, at the left edge, 1.5 pixels down, as
// follows from the usual metrics of a terminal's font (a column 0.6 em
// wide, a line about 1.17 em high, wide glyphs drawn from the left).
struct EmPlace {
  double left = 0;
  double top = 1.5 / 19;
  double width = 15.5 / 18;
  double height = 15.5 / 19;
};

// The shapes (each unit's ink over its em square) moved onto the lattice of
// the terminal's pair of cells; the units and their rows stay.
UnitShapes TerminalUnitShapes(const UnitShapes& em, const EmPlace& place = EmPlace());

}  // namespace mozaikan
