#include "convert/cell_fill_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "base/arith.h"
#include "convert/cell_fill_chooser.h"
#include "convert/grid_size.h"
#include "picture/pixel_rows.h"
#include "table/glyph_table.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;

// A pixel's part in a lattice point along one side: the point (counted
// from the picture's edge, kL a cell) and the pixel's weight in its mean.
struct Share {
  int64_t point;
  float weight;
};

// Where the pixels fall on the lattice points along one side of `cells`
// cells: each pixel's shares, and the pixels the side reads.
struct LatticeSide {
  std::vector<std::vector<Share>> sharesOf;  // of each pixel read

  // Blocks of n pixels: a block of at least the lattice's side averages its
  // pixels onto the points, a smaller one spreads each pixel over the points
  // it covers.
  LatticeSide(int64_t cells, int32_t n) : sharesOf(static_cast<size_t>(cells * n)) {
    std::vector<std::vector<int>> pointsOf(n);
    std::array<int, kL> count{};
    if (n >= kL) {
      for (int t = 0; t < n; ++t) pointsOf[t].push_back(static_cast<int>(int64_t{t} * kL / n));
    } else {
      for (int p = 0; p < kL; ++p) pointsOf[p * n / kL].push_back(p);
    }
    for (const auto& points : pointsOf)
      for (int p : points) ++count[p];
    for (int64_t t = 0; t < cells * n; ++t)
      for (int p : pointsOf[t % n])
        sharesOf[t].push_back({t / n * kL + p, 1.f / static_cast<float>(count[p])});
  }

  // The whole side of `pixels` pixels over the cells: each point the mean
  // of the pixels it covers, a pixel on a border between points weighing in
  // each by the part of it on that side (parts of a point sum to one).
  LatticeSide(int64_t cells, int64_t pixels) : sharesOf(static_cast<size_t>(pixels)) {
    const double perPixel = static_cast<double>(cells * kL) / static_cast<double>(pixels);
    for (int64_t t = 0; t < pixels; ++t) {
      const double from = t * perPixel, to = (t + 1) * perPixel;
      for (int64_t p = static_cast<int64_t>(from); p < cells * kL && p < to; ++p) {
        const double part = std::min<double>(to, p + 1) - std::max<double>(from, p);
        if (part > 1e-9) sharesOf[t].push_back({p, static_cast<float>(part)});
      }
    }
  }
};

void Resize(CellColours* colours, int64_t cols, int64_t lines) {
  if (!colours) return;
  colours->cols = static_cast<int>(cols);
  colours->rows = static_cast<int>(lines);
  colours->colours.assign(static_cast<size_t>(cols * lines), 0);
}

}  // namespace

FillGrid WholePictureGrid(int64_t width, int64_t height, int32_t columns, int32_t lines) {
  // The cell's side in pixels: the larger that either bound asks for.
  double side = 0;
  if (columns > 0) side = static_cast<double>(width) / columns;
  if (lines > 0) side = std::max(side, static_cast<double>(height) / lines);
  FillGrid grid;
  if (side <= 0 || width <= 0 || height <= 0) return grid;
  const auto cells = [&](int64_t pixels, int32_t most) {
    const int64_t n = std::max<int64_t>(1, std::llround(static_cast<double>(pixels) / side));
    return most > 0 ? std::min<int64_t>(n, most) : n;
  };
  grid.cols = cells(width, columns);
  grid.lines = cells(height, lines);
  return grid;
}

void ConvertCellFill(PixelRows& pixels, const GlyphTable& table, const UnitShapes& shapes,
                     TextPane& pane, const FillGrid& grid, CellColours* inks, CellColours* grounds,
                     const CellFillChooser* given) {
  const bool blocks = grid.n > 0;
  const int64_t lines = blocks ? IntDiv(pixels.Height(), grid.n) : grid.lines;
  const int64_t cols = blocks ? IntDiv(pixels.Width(), grid.n) : grid.cols;
  if (AddedGridWithoutCells(lines, cols, pane)) return;
  table.RequireRows();
  std::optional<CellFillChooser> own;
  const CellFillChooser& chooser = given ? *given : own.emplace(shapes);
  Resize(inks, cols, lines);
  Resize(grounds, cols, lines);
  std::array<float, 256> level{};
  for (int v = 0; v < 256; ++v) level[v] = static_cast<float>(v) / 255;
  const LatticeSide across =
      blocks ? LatticeSide(cols, grid.n) : LatticeSide(cols, int64_t{pixels.Width()});
  const LatticeSide down =
      blocks ? LatticeSide(lines, grid.n) : LatticeSide(lines, int64_t{pixels.Height()});
  // Each pixel of a row read, flattened: its cell, its point in the cell's
  // row of the lattice, its weight.
  struct Spot {
    int64_t x;
    int64_t cell;
    int point;
    float weight;
  };
  std::vector<Spot> spots;
  for (size_t x = 0; x < across.sharesOf.size(); ++x)
    for (const Share& share : across.sharesOf[x])
      spots.push_back({static_cast<int64_t>(x), share.point / kL,
                       static_cast<int>(share.point % kL), share.weight});

  // A pixel row may take part in two lines of cells (or more, for a picture
  // smaller than the lattice): the last one read is kept, in levels of 0 to 1.
  std::vector<float> row(3 * across.sharesOf.size());
  int64_t rowRead = -1, y = 0;
  std::vector<CellLight> cells(static_cast<size_t>(cols));
  for (int64_t j = 0; j < lines; ++j) {
    for (CellLight& cell : cells)
      for (auto& channel : cell.channel) channel.fill(0);
    // The rows whose shares reach this line, from the first not yet passed.
    for (;; ++y) {
      if (y >= static_cast<int64_t>(down.sharesOf.size())) break;
      const std::vector<Share>& shares = down.sharesOf[y];
      if (shares.empty() || shares.front().point >= (j + 1) * kL) break;
      if (rowRead != y) {
        const uint8_t* p = pixels.Row(static_cast<int>(y));
        for (size_t k = 0; k < row.size(); ++k) row[k] = level[p[k]];
        rowRead = y;
      }
      bool later = false;
      for (const Share& share : shares) {
        if (share.point >= (j + 1) * kL) {
          later = true;
          continue;
        }
        if (share.point < j * kL) continue;
        const int py = static_cast<int>(share.point - j * kL);
        for (const Spot& spot : spots) {
          const float w = share.weight * spot.weight;
          const float* v = row.data() + 3 * spot.x;
          CellLight& cell = cells[static_cast<size_t>(spot.cell)];
          const int k = py * kL + spot.point;
          for (int c = 0; c < 3; ++c) cell.channel[c][k] += w * v[c];
        }
      }
      // A row that reaches the next line too is read again for it.
      if (later) break;
    }
    Bytes line;
    line.reserve(2 * static_cast<size_t>(cols));
    for (int64_t i = 0; i < cols; ++i) {
      const CellFill fill = chooser.Choose(cells[static_cast<size_t>(i)]);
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
