#include "convert/conversion_modes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/arith.h"
#include "base/text_pane.h"
#include "convert/pixel_rows.h"
#include "table/glyph_table.h"
#include "tone/tone.h"

namespace mozaikan {
namespace {

inline int32_t BrightnessAt(const uint8_t* p) { return BrightnessOf(p[0], p[1], p[2]); }

void AddEmptyLines(TextPane& pane, int64_t count) {
  for (int64_t j = 0; j < count; ++j) pane.Add(Bytes());
}

// The row of every possible brightness (0 to 255) or quadrant sum (0 to 1020).
std::array<int, 256> BrightnessRows(int32_t maxRow) {
  std::array<int, 256> rows{};
  for (int y = 0; y < 256; ++y) rows[y] = RowFromBrightness(y, maxRow);
  return rows;
}

std::vector<int> QuadrantSumRows(int32_t maxRow) {
  std::vector<int> rows(4 * 255 + 1);
  for (int s = 0; s <= 4 * 255; ++s) rows[s] = RowFromQuadrantSum(s, maxRow);
  return rows;
}

// The bias thresholds of the cells' whole values, each computed when a cell
// first needs it, so that an error of the arithmetic comes at that cell.
class Thresholds {
 public:
  explicit Thresholds(int32_t maxRow) : maxRow_(maxRow) { known_.fill(false); }
  int64_t Of(int32_t m) {
    if (m < 0 || m >= static_cast<int32_t>(known_.size())) return BiasThreshold(m, maxRow_);
    if (!known_[m]) {
      value_[m] = BiasThreshold(m, maxRow_);
      known_[m] = true;
    }
    return value_[m];
  }

 private:
  int32_t maxRow_;
  std::array<bool, 257> known_;
  std::array<int64_t, 257> value_{};
};

// The unit of a cell with the given quadrant brightnesses: the classifier is
// fed darkness (256 - brightness), the row comes from their sum.
void AppendCellGlyph(Bytes& line, const GlyphTable& table, Thresholds& thresholds,
                     GlyphRandom& random, int32_t tl, int32_t tr, int32_t bl, int32_t br, int row) {
  const int32_t s = tl + tr + bl + br;
  const int32_t biasClass = BiasClassAbove(256 - tl, 256 - tr, 256 - bl, 256 - br,
                                           thresholds.Of(256 - s / 4));
  AppendGlyph(line, table, row, biasClass, random);
}

// Appends one candidate of a cell, as AppendGlyph does, to a line being
// written in place; returns the end of what was written (at most two bytes).
inline char* PutGlyph(char* out, const Bytes& cell, GlyphRandom& random) {
  const char* units = cell.data();
  size_t n = cell.size();
  if (n != 2) {
    const size_t k = random.Below(static_cast<uint32_t>(n / 2));
    units += 2 * k;
    n = std::min<size_t>(2, n - 2 * k);
  }
  if (n > 0) out[0] = units[0];
  if (n > 1) out[1] = units[1];
  return out + n;
}

}  // namespace

int RowFromBrightness(int32_t brightness, int32_t maxRow) {
  const Extended share = FloatDiv(static_cast<Extended>(int64_t{brightness} * maxRow), 256.0L);
  return static_cast<int>(maxRow - RoundHalfEven(share));
}

int RowFromQuadrantSum(int32_t sum, int32_t maxRow) {
  const Extended share =
      FloatDiv(FloatDiv(static_cast<Extended>(int64_t{sum} * maxRow), 256.0L), 4.0L);
  return static_cast<int>(maxRow - RoundHalfEven(share));
}

Bytes CellGlyph(const GlyphTable& table, GlyphRandom& random, int32_t tl, int32_t tr, int32_t bl,
                int32_t br, int row) {
  Bytes unit;
  Thresholds thresholds(table.MaxRow);
  AppendCellGlyph(unit, table, thresholds, random, tl, tr, bl, br, row);
  return unit;
}

void ConvertInMode(PixelRows& pixels, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane) {
  if (blockSize == 1) {
    ConvertPerPixel(pixels, table, random, pane);
  } else if (blockSize == 2) {
    ConvertTwoByTwo(pixels, table, random, pane);
  } else if (blockSize >= 3) {
    ConvertBlocks(pixels, table, random, pane, blockSize);
  }
}

void ConvertPerPixel(PixelRows& pixels, const GlyphTable& table, GlyphRandom& random,
                     TextPane& pane) {
  const int width = pixels.Width(), height = pixels.Height();
  if (width <= 0 || height <= 0) return AddEmptyLines(pane, height);
  table.RequireRows();
  // The cell of every brightness: a pixel is one lookup and one choice.
  const std::array<int, 256> rows = BrightnessRows(table.MaxRow);
  std::array<const Bytes*, 256> cells{};
  for (int v = 0; v < 256; ++v) cells[v] = &table.Candidates[rows[v]][0];
  for (int y = 0; y < height; ++y) {
    Bytes line(2 * static_cast<size_t>(width), '\0');
    char* out = line.data();
    const uint8_t* p = pixels.Row(y);
    for (int x = 0; x < width; ++x, p += 3) out = PutGlyph(out, *cells[BrightnessAt(p)], random);
    line.resize(static_cast<size_t>(out - line.data()));
    pane.Add(std::move(line));
  }
}

void ConvertTwoByTwo(PixelRows& pixels, const GlyphTable& table, GlyphRandom& random,
                     TextPane& pane) {
  const int cols = pixels.Width() / 2, lines = pixels.Height() / 2;
  if (cols <= 0 || lines <= 0) return AddEmptyLines(pane, lines);
  table.RequireRows();
  const std::vector<int> rows = QuadrantSumRows(table.MaxRow);
  Thresholds thresholds(table.MaxRow);
  for (int j = 0; j < lines; ++j) {
    Bytes line;
    line.reserve(2 * static_cast<size_t>(cols));
    const uint8_t* top = pixels.Row(2 * j);
    const uint8_t* bottom = pixels.Row(2 * j + 1);
    for (int i = 0; i < cols; ++i, top += 6, bottom += 6) {
      const int32_t tl = BrightnessAt(top), tr = BrightnessAt(top + 3);
      const int32_t bl = BrightnessAt(bottom), br = BrightnessAt(bottom + 3);
      AppendCellGlyph(line, table, thresholds, random, tl, tr, bl, br, rows[tl + tr + bl + br]);
    }
    pane.Add(std::move(line));
  }
}

void ConvertBlocks(PixelRows& pixels, const GlyphTable& table, GlyphRandom& random,
                   TextPane& pane, int32_t n) {
  const int64_t lines = IntDiv(pixels.Height(), n), cols = IntDiv(pixels.Width(), n);
  if (lines <= 0) return;
  if (cols <= 0) return AddEmptyLines(pane, lines);
  const int64_t half = n / 2, rest = n - half;
  // n = 1: the top-left quadrant is empty, and its mean divides by zero.
  if (half == 0) throw IntegerDivisionByZeroError();
  table.RequireRows();
  const std::vector<int> rows = QuadrantSumRows(table.MaxRow);
  Thresholds thresholds(table.MaxRow);

  // Each row of blocks is read row by row of pixels into the quadrant sums of
  // its cells (top-left, top-right, bottom-left, bottom-right); every pixel of
  // the used area is read once.
  std::vector<int64_t> sums(4 * static_cast<size_t>(cols));
  for (int64_t j = 0; j < lines; ++j) {
    std::fill(sums.begin(), sums.end(), 0);
    for (int64_t dy = 0; dy < n; ++dy) {
      const uint8_t* p = pixels.Row(static_cast<int>(n * j + dy));
      int64_t* s = sums.data() + (dy < half ? 0 : 2);
      for (int64_t i = 0; i < cols; ++i, s += 4) {
        int64_t left = 0, right = 0;
        for (int64_t dx = 0; dx < half; ++dx, p += 3) left += BrightnessAt(p);
        for (int64_t dx = half; dx < n; ++dx, p += 3) right += BrightnessAt(p);
        s[0] += left;
        s[1] += right;
      }
    }
    Bytes line;
    line.reserve(2 * static_cast<size_t>(cols));
    for (int64_t i = 0; i < cols; ++i) {
      const int64_t* s = sums.data() + 4 * i;
      const auto tl = static_cast<int32_t>(s[0] / (half * half));
      const auto tr = static_cast<int32_t>(s[1] / (rest * half));
      const auto bl = static_cast<int32_t>(s[2] / (half * rest));
      const auto br = static_cast<int32_t>(s[3] / (rest * rest));
      AppendCellGlyph(line, table, thresholds, random, tl, tr, bl, br, rows[tl + tr + bl + br]);
    }
    pane.Add(std::move(line));
  }
}

}  // namespace mozaikan
