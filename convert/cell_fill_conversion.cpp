#include "convert/cell_fill_conversion.h"

#include <algorithm>
#include <array>
#include <vector>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "base/arith.h"
#include "convert/cell_fill_chooser.h"
#include "convert/grid_size.h"
#include "picture/pixel_rows.h"
#include "table/glyph_table.h"
#include "tone/cell_colour_sums.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;

// Where the pixels of a block fall on the lattice, along one side: a block
// of at least the lattice's side averages its pixels onto the points, a
// smaller one spreads each pixel over the points it covers.
struct LatticeSide {
  explicit LatticeSide(int n) : pointsOf(n), share(kL) {
    std::array<int, kL> count{};
    if (n >= kL) {
      for (int t = 0; t < n; ++t) pointsOf[t].push_back(static_cast<int>(int64_t{t} * kL / n));
    } else {
      for (int p = 0; p < kL; ++p) pointsOf[p * n / kL].push_back(p);
    }
    for (const auto& points : pointsOf)
      for (int p : points) ++count[p];
    for (int p = 0; p < kL; ++p) share[p] = 1.f / static_cast<float>(count[p]);
  }
  std::vector<std::vector<int>> pointsOf;  // of each pixel offset
  std::vector<float> share;                // of each point, 1 / its pixels
};

void Resize(CellColours* colours, int64_t cols, int64_t lines) {
  if (!colours) return;
  colours->cols = static_cast<int>(cols);
  colours->rows = static_cast<int>(lines);
  colours->colours.assign(static_cast<size_t>(cols * lines), 0);
}

}  // namespace

void ConvertCellFill(PixelRows& pixels, const GlyphTable& table, const UnitShapes& shapes,
                     TextPane& pane, int32_t n, CellColours* inks, CellColours* grounds) {
  const int64_t lines = IntDiv(pixels.Height(), n), cols = IntDiv(pixels.Width(), n);
  if (AddedGridWithoutCells(lines, cols, pane)) return;
  table.RequireRows();
  const CellFillChooser chooser(shapes);
  Resize(inks, cols, lines);
  Resize(grounds, cols, lines);
  std::array<float, 256> linear{};
  for (int v = 0; v < 256; ++v) linear[v] = static_cast<float>(LinearOfSrgb(uint8_t(v)));
  const LatticeSide side(n);

  std::vector<CellLight> cells(static_cast<size_t>(cols));
  for (int64_t j = 0; j < lines; ++j) {
    for (CellLight& cell : cells)
      for (auto& channel : cell.channel) channel.fill(0);
    for (int dy = 0; dy < n; ++dy) {
      const uint8_t* row = pixels.Row(static_cast<int>(j * n + dy));
      for (const int py : side.pointsOf[dy])
        for (int64_t i = 0; i < cols; ++i) {
          CellLight& cell = cells[i];
          const uint8_t* p = row + 3 * i * n;
          for (int dx = 0; dx < n; ++dx, p += 3)
            for (const int px : side.pointsOf[dx])
              for (int c = 0; c < 3; ++c) cell.channel[c][py * kL + px] += linear[p[c]];
        }
    }
    Bytes line;
    line.reserve(2 * static_cast<size_t>(cols));
    for (int64_t i = 0; i < cols; ++i) {
      CellLight& cell = cells[i];
      for (auto& channel : cell.channel)
        for (int k = 0; k < UnitShapes::kPoints; ++k)
          channel[k] *= side.share[k / kL] * side.share[k % kL];
      const CellFill fill = chooser.Choose(cell);
      if (fill.unit < 0) continue;
      line.append(chooser.Unit(fill.unit));
      const size_t at = static_cast<size_t>(j * cols + i);
      if (inks) inks->colours[at] = fill.ink;
      if (grounds) grounds->colours[at] = fill.ground;
    }
    pane.Add(std::move(line));
  }
}

}  // namespace mozaikan
