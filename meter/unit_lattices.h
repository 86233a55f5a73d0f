// The shapes of a glyph table's units for the conversion by shape: every
// unit drawn once in the glyph meter's font, placed as the meter places it,
// and its ink averaged onto the lattice. The font is drawn with anti-aliasing
// at a few pixels a lattice point, whose grey levels give each point's
// coverage directly.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "meter/measuring_font.h"
#include "table/unit_shapes.h"

namespace mozaikan {

struct GlyphTable;

// The units of the table (TableUnits) drawn in the font.
UnitShapes DrawUnitShapes(const MeasuringFont& font, const GlyphTable& table);

// The shapes of the table last asked for, drawn again only when its units
// change, in the meter's font (found at the first use), and kept between runs
// in the user's cache folder (unit_shape_store.h). Holds one table's shapes:
// 256 bytes of lattice and the unit's own bytes a unit.
class UnitShapeCache {
 public:
  const UnitShapes& For(const GlyphTable& table);

 private:
  std::optional<MeasuringFont> font_;
  bool drawn_ = false;
  UnitShapes shapes_;
};

// The same for work on several threads at once: each caller shares the
// shapes it was given, so drawing another table's shapes later leaves them
// alone.
class SharedUnitShapeCache {
 public:
  std::shared_ptr<const UnitShapes> For(const GlyphTable& table);

 private:
  std::mutex mutex_;
  std::optional<MeasuringFont> font_;
  std::shared_ptr<const UnitShapes> shapes_;
};

}  // namespace mozaikan
