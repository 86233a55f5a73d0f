#include "meter/unit_lattices.h"

#include "table/glyph_table.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;
constexpr int kDpi = 96;

// The share of black pixels in each lattice square of the meter's raster.
void AverageOntoLattice(const MonoRaster& raster, int cell, float* ink) {
  for (int ly = 0; ly < kL; ++ly) {
    const int y0 = ly * cell / kL, y1 = (ly + 1) * cell / kL;
    for (int lx = 0; lx < kL; ++lx) {
      const int x0 = lx * cell / kL, x1 = (lx + 1) * cell / kL;
      const int64_t black = raster.CountBlack(x0, y0, x1 - x0, y1 - y0);
      const int area = (x1 - x0) * (y1 - y0);
      ink[ly * kL + lx] = area > 0 ? static_cast<float>(black) / area : 0.f;
    }
  }
}

}  // namespace

UnitShapes DrawUnitShapes(GlyphMeter& meter, const GlyphTable& table) {
  UnitShapes shapes;
  shapes.units = TableUnits(table, &shapes.rows);
  shapes.ink.resize(shapes.units.size() * UnitShapes::kPoints);
  for (size_t u = 0; u < shapes.units.size(); ++u) {
    meter.Draw(shapes.units[u]);
    AverageOntoLattice(meter.Raster(), meter.CellSize(), shapes.ink.data() + u * UnitShapes::kPoints);
  }
  return shapes;
}

const UnitShapes& UnitShapeCache::For(const GlyphTable& table) {
  std::vector<int> rows;
  std::vector<Bytes> units = TableUnits(table, &rows);
  if (drawn_ && units == shapes_.units && rows == shapes_.rows) return shapes_;
  if (meter_.CellSize() == 0) meter_.SetUp(kDpi);
  shapes_ = DrawUnitShapes(meter_, table);
  drawn_ = true;
  return shapes_;
}

}  // namespace mozaikan
