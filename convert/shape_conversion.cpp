#include "convert/shape_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "art/text_pane.h"
#include "base/arith.h"
#include "base/progress.h"
#include "convert/art_refinement.h"
#include "convert/cell_samples.h"
#include "convert/grid_size.h"
#include "convert/seen_lines_ahead.h"
#include "convert/shape_chooser.h"
#include "picture/pixel_rows.h"
#include "table/glyph_table.h"
#include "tone/tone.h"

namespace mozaikan {
namespace {

// The most tone a cell may pass on, so that an area the table cannot reach
// (darker than its darkest unit) does not pile up error without end.
constexpr float kMostCarried = 0.25f;
// A cell whose unit misses its tone by less than this share of the darkest
// unit's ink passes only the rest on: where the table has a unit of nearly
// the right tone, an area is drawn with it alone rather than dithered
// between two units into a pattern the picture does not have.
constexpr float kCalmShare = 0.05f;
// Auto tone: a level of the picture's curve (0 darkest, 1 lightest) gives
// the share 1 - level^kAutoInkCurve of the darkest unit's ink: a step from
// the straight line towards linear light, as the linear mapping takes.
constexpr double kAutoInkCurve = 1.5;
// On a dark ground the level itself gives the share level^kDarkAutoInkCurve:
// the ink is the light there, and adds up linearly (see kDarkToneCurve of
// shape_chooser.cpp).
constexpr double kDarkAutoInkCurve = 1.5;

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

// The tone a cell passes on when it misses by `error`.
float Carried(float error, float calm) {
  const float beyond = std::max(std::fabs(error) - calm, 0.f);
  return std::copysign(std::min(beyond, kMostCarried), error);
}

// The ink of every brightness in the style's tone mapping, for its ground.
std::array<float, 256> InkOfTones(const ShapeChooser& chooser, const ShapeStyle& style,
                                  const CellSamples& samples) {
  std::array<float, 256> ink{};
  const bool dark = style.ground == Background::Dark;
  if (style.tone == ToneMapping::Linear) {
    for (int b = 0; b < 256; ++b)
      ink[b] = dark ? chooser.InkOnDarkOfBrightness(b) : chooser.InkOfBrightness(b);
    return ink;
  }
  const ToneCurve curve = ToneCurve::Fitted(samples.Histogram());
  const double darkest = chooser.InkOfBrightness(0);
  for (int b = 0; b < 256; ++b) {
    const double level = curve.Level(b);
    const double share =
        dark ? std::pow(level, kDarkAutoInkCurve) : 1 - std::pow(level, kAutoInkCurve);
    ink[b] = static_cast<float>(darkest * share);
  }
  return ink;
}

// Every row of the cells' pixels as brightness samples; the one-row table is
// refused once the first line of cells is read, as the tone method does.
CellSamples ReadSamples(PixelRows& pixels, const GlyphTable& table, int64_t cols, int64_t lines,
                        int n) {
  CellSamples samples(cols, lines, n);
  FirstCellQuadrants first(n);
  std::vector<uint16_t> brightness(static_cast<size_t>(cols * n));
  for (int64_t y = 0; y < lines * n; ++y) {
    const uint8_t* p = pixels.Row(static_cast<int>(y));
    if (y < n) first.AddRow(static_cast<int>(y), p);
    if (y == n - 1 && table.MaxRow == 0) first.Classify(table.MaxRow);
    RowBrightness(p, static_cast<int>(cols * n), brightness.data());
    samples.AddRow(y, brightness.data());
  }
  return samples;
}

// Asks for a cell's blurred lattice and sums to be brought into the cache.
constexpr int64_t kFetchAhead = 2;
void Prefetch(const ShapeChooser::SeenCell& cell) {
  const char* from = reinterpret_cast<const char*>(&cell.blurred);
  for (size_t at = 0; at < sizeof cell.blurred + sizeof cell.mean * 2 + sizeof cell.atZero;
       at += 64)
    __builtin_prefetch(from + at);
}

// Each cell's unit, chosen line by line (serpentine: even lines left to
// right, odd lines right to left) with the tone each misses carried on; each
// line is handed to lineChosen once its cells are chosen.
std::vector<int> ChooseByCells(const ShapeChooser& chooser, const CellSamples& samples,
                               const std::array<float, 256>& inkOf, int64_t cols, int64_t lines,
                               Progress* progress,
                               const std::function<void(const int*)>& lineChosen) {
  std::vector<int> chosen(static_cast<size_t>(cols * lines), -1);
  std::vector<float> carried(cols + 2), next(cols + 2);
  const float calm = kCalmShare * chooser.InkOfBrightness(0);
  SeenLinesAhead seenLines(chooser, samples, inkOf, cols, lines);
  Start(progress, lines);
  for (int64_t j = 0; j < lines; ++j) {
    Reach(progress, j);
    const ShapeChooser::SeenCell* line = seenLines.Line(j);
    std::fill(next.begin(), next.end(), 0.f);
    const bool forward = j % 2 == 0;
    // The cell before this one in the walk: the tone carried to it, its
    // unit and its mean ink.
    float offsetBefore = 0, meanBefore = 0;
    int unitBefore = -1;
    for (int64_t k = 0; k < cols; ++k) {
      const int64_t i = forward ? k : cols - 1 - k;
      // The cells a few ahead, made on the other thread, fetched meanwhile.
      if (k + kFetchAhead < cols) Prefetch(line[forward ? i + kFetchAhead : i - kFetchAhead]);
      const float offset = carried[i + 1];
      // A cell like the one before it, with the same tone carried to it,
      // takes the same unit.
      const bool likeBefore = k > 0 && (forward ? line[i] : line[i + 1]).likeBefore &&
                              std::memcmp(&offset, &offsetBefore, sizeof offset) == 0;
      if (!likeBefore) {
        meanBefore = 0;
        unitBefore = chooser.Choose(
            line[i], offset, k > 0 ? chosen[j * cols + i + (forward ? -1 : 1)] : -1, &meanBefore);
        offsetBefore = offset;
      }
      const int unit = unitBefore;
      const float mean = meanBefore;
      chosen[j * cols + i] = unit;
      if (unit < 0) continue;
      const float error = Carried(mean - chooser.MeanInk(unit), calm);
      const int64_t ahead = forward ? i + 2 : i, behind = forward ? i : i + 2;
      carried[ahead] += error * 7 / 16;
      next[behind] += error * 3 / 16;
      next[i + 1] += error * 5 / 16;
      next[ahead] += error * 1 / 16;
    }
    lineChosen(&chosen[j * cols]);
    std::swap(carried, next);
  }
  return chosen;
}

}  // namespace

void ShapeBlocks(PixelRows& pixels, const GlyphTable& table, const UnitShapes& shapes,
                 TextPane& pane, int32_t n, const ShapeStyle& style) {
  const int64_t lines = IntDiv(pixels.Height(), n), cols = IntDiv(pixels.Width(), n);
  if (AddedGridWithoutCells(lines, cols, pane)) return;
  table.RequireRows();
  std::optional<ShapeChooser> made;
  const ShapeChooser& chooser = style.chooser ? *style.chooser : made.emplace(shapes, table);
  const CellSamples samples = ReadSamples(pixels, table, cols, lines, n);
  const std::array<float, 256> inkOf = InkOfTones(chooser, style, samples);
  // The units of a line of cells, those of the cells that have one.
  const auto lineOf = [&](const int* units) {
    Bytes line;
    line.reserve(2 * static_cast<size_t>(cols));
    for (int64_t i = 0; i < cols; ++i)
      if (units[i] >= 0) line.append(chooser.Unit(units[i]));
    return line;
  };
  // Each line goes into the pane as soon as it is chosen, so that the art
  // can be shown while the rest is chosen (see ConvertPixels).
  const int first = pane.Count();
  std::vector<int> chosen = ChooseByCells(chooser, samples, inkOf, cols, lines, style.progress,
                                          [&](const int* units) { pane.Add(lineOf(units)); });
  if (style.effort >= 2) {
    RefinementSettings settings;
    if (style.effort >= 3) settings.structureWeight = 1;
    const ArtRefiner refiner(shapes, settings);
    refiner.Refine([&](int64_t i, int64_t j, float* ink) { samples.Lattice(i, j, inkOf, ink); },
                   cols, lines, chosen, style.progress);
    for (int64_t j = 0; j < lines; ++j)
      pane.Replace(first + static_cast<int>(j), lineOf(&chosen[j * cols]));
  }
}

}  // namespace mozaikan
