// The shapes of a glyph table's units for the conversion by shape: every
// unit drawn once with the glyph meter and its ink averaged onto the lattice.
#pragma once

#include <vector>

#include "convert/unit_shapes.h"
#include "meter/glyph_meter.h"

namespace mozaikan {

struct GlyphTable;

// The units of the table (TableUnits) drawn with the meter, which must be set up.
UnitShapes DrawUnitShapes(GlyphMeter& meter, const GlyphTable& table);

// The shapes of the table last asked for, drawn again only when its units
// change; the meter is set up at the first use. Holds one table's shapes:
// 256 bytes and the unit's two bytes a unit.
class UnitShapeCache {
 public:
  const UnitShapes& For(const GlyphTable& table);

 private:
  GlyphMeter meter_;
  bool drawn_ = false;
  UnitShapes shapes_;
};

}  // namespace mozaikan
