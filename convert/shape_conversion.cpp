#include "convert/shape_conversion.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/arith.h"
#include "base/text_pane.h"
#include "convert/raster_rows.h"
#include "convert/shape_chooser.h"
#include "convert/source_picture.h"
#include "picture/pixel_rows.h"
#include "table/glyph_table.h"
#include "tone/tone.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;
// The most tone a cell may pass on, so that an area the table cannot reach
// (darker than its darkest unit) does not pile up error without end.
constexpr float kMostCarried = 0.25f;

inline int32_t BrightnessAt(const uint8_t* p) { return BrightnessOf(p[0], p[1], p[2]); }

// The tone method's refusal of a one-row table: its bias classifier fails at
// the first cell, with a message that depends on that cell's quadrant means.
class FirstCellQuadrants {
 public:
  explicit FirstCellQuadrants(int n) : n_(n), half_(n / 2) {}
  void AddRow(int dy, const uint8_t* p) {
    for (int x = 0; x < n_; ++x, p += 3)
      sums_[(dy < half_ ? 0 : 2) + (x < half_ ? 0 : 1)] += BrightnessAt(p);
  }
  void Classify(int32_t maxRow) const {
    const int64_t rest = n_ - half_;
    const auto tl = static_cast<int32_t>(sums_[0] / (half_ * half_));
    const auto tr = static_cast<int32_t>(sums_[1] / (rest * half_));
    const auto bl = static_cast<int32_t>(sums_[2] / (half_ * rest));
    const auto br = static_cast<int32_t>(sums_[3] / (rest * rest));
    BiasClass(256 - tl, 256 - tr, 256 - bl, 256 - br, 256 - (tl + tr + bl + br) / 4, maxRow);
  }

 private:
  int n_;
  int64_t half_;
  int64_t sums_[4] = {0, 0, 0, 0};
};

// The lattice point a pixel offset of the block falls in, and back.
std::vector<int> LatticeOfOffset(int n) {
  std::vector<int> at(n);
  for (int d = 0; d < n; ++d) at[d] = d * kL / n;
  return at;
}

// How many pixels of a block of n fall on each lattice point; none when the
// block is smaller than the lattice and the point lies between pixels.
std::array<float, kL * kL> PixelsPerPoint(const std::vector<int>& lattice) {
  std::array<float, kL * kL> count{};
  for (int ly : lattice)
    for (int lx : lattice) count[ly * kL + lx] += 1;
  return count;
}

// Sums of ink to means; a block smaller than the lattice leaves points
// without pixels, which take the pixel they lie on.
void FillLattice(ShapeChooser::Lattice& cell, const std::array<float, kL * kL>& count, int n) {
  for (int i = 0; i < kL * kL; ++i)
    if (count[i] > 0) cell[i] /= count[i];
  if (n >= kL) return;
  for (int y = 0; y < kL; ++y)
    for (int x = 0; x < kL; ++x)
      if (count[y * kL + x] == 0)
        cell[y * kL + x] = cell[((y * n / kL) * kL / n) * kL + (x * n / kL) * kL / n];
}

}  // namespace

void ConvertShapes(PixelRows& pixels, const GlyphTable& table, const UnitShapes& shapes,
                   TextPane& pane, int32_t n) {
  const int64_t lines = IntDiv(pixels.Height(), n), cols = IntDiv(pixels.Width(), n);
  if (lines <= 0) return;
  if (cols <= 0) {
    for (int64_t j = 0; j < lines; ++j) pane.Add(Bytes());
    return;
  }
  table.RequireRows();
  const ShapeChooser chooser(shapes, table);
  FirstCellQuadrants first(n);
  const std::vector<int> lattice = LatticeOfOffset(n);

  // Each row of blocks is read into the ink lattices of its cells: a block of
  // at least kL pixels a side averages its pixels onto the lattice, a smaller
  // one spreads each pixel over the points it covers.
  const std::array<float, kL* kL> counts = PixelsPerPoint(lattice);
  std::vector<ShapeChooser::Lattice> cells(cols);
  std::vector<float> carried(cols + 2), next(cols + 2);
  for (int64_t j = 0; j < lines; ++j) {
    for (auto& c : cells) c.fill(0);
    for (int dy = 0; dy < n; ++dy) {
      const uint8_t* p = pixels.Row(static_cast<int>(n * j + dy));
      const int ly = lattice[dy];
      if (j == 0) first.AddRow(dy, p);
      for (int64_t i = 0; i < cols; ++i) {
        float* cell = cells[i].data() + ly * kL;
        for (int dx = 0; dx < n; ++dx, p += 3)
          cell[lattice[dx]] += chooser.InkOfBrightness(BrightnessAt(p));
      }
    }
    if (j == 0 && table.MaxRow == 0) first.Classify(table.MaxRow);
    for (int64_t i = 0; i < cols; ++i) FillLattice(cells[i], counts, n);

    Bytes line;
    line.reserve(2 * static_cast<size_t>(cols));
    std::fill(next.begin(), next.end(), 0.f);
    // Serpentine: even lines left to right, odd lines right to left.
    const bool forward = j % 2 == 0;
    std::vector<int> chosen(cols, -1);
    for (int64_t k = 0; k < cols; ++k) {
      const int64_t i = forward ? k : cols - 1 - k;
      const float offset = carried[i + 1];
      const int unit = chooser.Choose(cells[i], offset);
      chosen[i] = unit;
      if (unit < 0) continue;
      float mean = offset;
      for (float v : cells[i]) mean += v / (kL * kL);
      const float error = std::clamp(mean - chooser.MeanInk(unit), -kMostCarried, kMostCarried);
      const int64_t ahead = forward ? i + 2 : i, behind = forward ? i : i + 2;
      carried[ahead] += error * 7 / 16;
      next[behind] += error * 3 / 16;
      next[i + 1] += error * 5 / 16;
      next[ahead] += error * 1 / 16;
    }
    for (int unit : chosen)
      if (unit >= 0) line.append(chooser.Unit(unit));
    pane.Add(std::move(line));
    std::swap(carried, next);
  }
}

void ConvertShapes(const SourcePicture& picture, const GlyphTable& table, const UnitShapes& shapes,
                   TextPane& pane, int32_t n) {
  const int width = picture.IsRaster ? picture.Pixels.Width() : picture.Width;
  const int height = picture.IsRaster ? picture.Pixels.Height() : picture.Height;
  const int64_t lines = IntDiv(height, n), cols = IntDiv(width, n);
  if (lines <= 0) return;
  if (cols <= 0) {
    for (int64_t j = 0; j < lines; ++j) pane.Add(Bytes());
    return;
  }
  RasterRows pixels(picture.RequirePixels());
  ConvertShapes(pixels, table, shapes, pane, n);
}

}  // namespace mozaikan
