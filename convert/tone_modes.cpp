#include "convert/tone_modes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "art/text_pane.h"
#include "base/arith.h"
#include "picture/pixel_rows.h"
#include "table/glyph_random.h"
#include "table/glyph_table.h"
#include "tone/tone.h"

namespace mozaikan {
namespace {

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
  const int32_t biasClass =
      BiasClassAbove(256 - tl, 256 - tr, 256 - bl, 256 - br, thresholds.Of(256 - s / 4));
  AppendGlyph(line, table, row, biasClass, random);
}

// The brightness of the rows, one byte a pixel. As with the rows, the row
// before the last one stays valid.
class BrightnessOfEachRow {
 public:
  explicit BrightnessOfEachRow(PixelRows& pixels) : pixels_(pixels) {}
  // The brightness of the first width pixels of row y.
  const uint8_t* Row(int y, int width) {
    std::vector<uint8_t>& own = own_[y & 1];
    own.resize(static_cast<size_t>(width));
    RowBrightness(pixels_.Row(y), width, own.data());
    return own.data();
  }

 private:
  PixelRows& pixels_;
  std::array<std::vector<uint8_t>, 2> own_;
};

// Division of a sum by a divisor fixed for the whole picture by one
// multiplication instead of a division: for every s and d below 2^32 (d > 1)
// s div d = floor(s x ceil(2^64 / d) / 2^64). Larger sums are divided.
class FixedDivisor {
 public:
  explicit FixedDivisor(int64_t d)
      : d_(d), magic_(d > 1 && d <= UINT32_MAX ? UINT64_MAX / static_cast<uint64_t>(d) + 1 : 0) {}
  int64_t Quotient(int64_t s) const {
    if (magic_ == 0 || s < 0 || s > UINT32_MAX) return s / d_;
    return static_cast<int64_t>(static_cast<unsigned __int128>(magic_) * static_cast<uint64_t>(s) >>
                                64);
  }

 private:
  int64_t d_;
  uint64_t magic_;  // 0: divided
};

// A cell of the table made ready for choosing: its candidates and the draw
// among them.
struct ReadyCell {
  const char* units = nullptr;
  size_t size = 0;
  UniformBelow draw;
};

// Every cell of rows 0 to MaxRow, row by row (the table must have rows).
std::vector<ReadyCell> ReadyCells(const GlyphTable& table) {
  std::vector<ReadyCell> cells(static_cast<size_t>(table.MaxRow + 1) * kBiasClasses);
  for (int row = 0; row <= table.MaxRow; ++row)
    for (int k = 0; k < kBiasClasses; ++k) {
      const Bytes& candidates = table.Candidates[row][k];
      ReadyCell& cell = cells[static_cast<size_t>(row) * kBiasClasses + k];
      cell.units = candidates.data();
      cell.size = candidates.size();
      cell.draw = UniformBelow(static_cast<uint32_t>(candidates.size() / 2));
    }
  return cells;
}

// Appends one candidate of a cell, as AppendGlyph does, to a line being
// written in place; returns the end of what was written (at most two bytes).
inline char* PutGlyph(char* out, const ReadyCell& cell, GlyphRandom& random) {
  const char* units = cell.units;
  size_t n = cell.size;
  if (n != 2) {
    const size_t k = random.Below(cell.draw);
    units += 2 * k;
    n = std::min<size_t>(2, n - 2 * k);
  }
  if (n > 0) out[0] = units[0];
  if (n > 1) out[1] = units[1];
  return out + n;
}

// The unit of a cell with the given quadrant brightnesses, written in place.
inline char* PutCellGlyph(char* out, const std::vector<ReadyCell>& cells, Thresholds& thresholds,
                          GlyphRandom& random, int32_t tl, int32_t tr, int32_t bl, int32_t br,
                          int row) {
  const int32_t s = tl + tr + bl + br;
  const int32_t biasClass =
      BiasClassAbove(256 - tl, 256 - tr, 256 - bl, 256 - br, thresholds.Of(256 - s / 4));
  return PutGlyph(out, cells[static_cast<size_t>(row) * kBiasClasses + biasClass], random);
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

void TonePerPixel(PixelRows& pixels, const GlyphTable& table, GlyphRandom& random, TextPane& pane) {
  const int width = pixels.Width(), height = pixels.Height();
  if (width <= 0 || height <= 0) return AddEmptyLines(pane, height);
  table.RequireRows();
  // The cell of every brightness: a pixel is one lookup and one choice.
  const std::array<int, 256> rows = BrightnessRows(table.MaxRow);
  const std::vector<ReadyCell> ready = ReadyCells(table);
  std::array<const ReadyCell*, 256> cells{};
  for (int v = 0; v < 256; ++v) cells[v] = &ready[static_cast<size_t>(rows[v]) * kBiasClasses];
  BrightnessOfEachRow brightness(pixels);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = brightness.Row(y, width);
    Bytes line(2 * static_cast<size_t>(width), '\0');
    char* out = line.data();
    for (int x = 0; x < width; ++x) out = PutGlyph(out, *cells[row[x]], random);
    line.resize(static_cast<size_t>(out - line.data()));
    pane.Add(std::move(line));
  }
}

void ToneTwoByTwo(PixelRows& pixels, const GlyphTable& table, GlyphRandom& random, TextPane& pane) {
  const int cols = pixels.Width() / 2, lines = pixels.Height() / 2;
  if (cols <= 0 || lines <= 0) return AddEmptyLines(pane, lines);
  table.RequireRows();
  const std::vector<int> rows = QuadrantSumRows(table.MaxRow);
  const std::vector<ReadyCell> cells = ReadyCells(table);
  Thresholds thresholds(table.MaxRow);
  BrightnessOfEachRow brightness(pixels);
  for (int j = 0; j < lines; ++j) {
    const uint8_t* top = brightness.Row(2 * j, 2 * cols);
    const uint8_t* bottom = brightness.Row(2 * j + 1, 2 * cols);
    Bytes line(2 * static_cast<size_t>(cols), '\0');
    char* out = line.data();
    for (size_t i = 0; i < static_cast<size_t>(cols); ++i) {
      const int32_t tl = top[2 * i], tr = top[2 * i + 1];
      const int32_t bl = bottom[2 * i], br = bottom[2 * i + 1];
      out = PutCellGlyph(out, cells, thresholds, random, tl, tr, bl, br, rows[tl + tr + bl + br]);
    }
    line.resize(static_cast<size_t>(out - line.data()));
    pane.Add(std::move(line));
  }
}

void ToneBlocks(PixelRows& pixels, const GlyphTable& table, GlyphRandom& random, TextPane& pane,
                int32_t n) {
  const int64_t lines = IntDiv(pixels.Height(), n), cols = IntDiv(pixels.Width(), n);
  if (lines <= 0) return;
  if (cols <= 0) return AddEmptyLines(pane, lines);
  const int64_t half = n / 2, rest = n - half;
  // n = 1: the top-left quadrant is empty, and its mean divides by zero.
  if (half == 0) throw IntegerDivisionByZeroError();
  table.RequireRows();
  const std::vector<int> rows = QuadrantSumRows(table.MaxRow);
  const std::vector<ReadyCell> cells = ReadyCells(table);
  Thresholds thresholds(table.MaxRow);

  // Each row of blocks is read row by row of pixels: the brightness of the
  // used part of the row is added to the column sums of the top or the bottom
  // half, and the column sums give the quadrant sums of the cells (top-left,
  // top-right, bottom-left, bottom-right). Every pixel of the used area is
  // read once. A column sum holds at most n / 2 + 1 brightnesses, and n is
  // at most the picture's smaller side.
  const size_t used = static_cast<size_t>(cols * n);
  BrightnessOfEachRow brightness(pixels);
  std::vector<uint32_t> topColumns(used), bottomColumns(used);
  std::vector<int64_t> sums(4 * static_cast<size_t>(cols));
  const FixedDivisor topLeft(half * half), topRight(rest * half), bottomLeft(half * rest),
      bottomRight(rest * rest);
  for (int64_t j = 0; j < lines; ++j) {
    for (int64_t dy = 0; dy < n; ++dy) {
      const uint8_t* row = brightness.Row(static_cast<int>(n * j + dy), static_cast<int>(used));
      uint32_t* columns = (dy < half ? topColumns : bottomColumns).data();
      if (dy == 0 || dy == half)
        StartColumns(row, static_cast<int>(used), columns);
      else
        AddToColumns(row, static_cast<int>(used), columns);
    }
    for (int64_t i = 0; i < cols; ++i) {
      int64_t* s = sums.data() + 4 * i;
      const uint32_t* top = topColumns.data() + i * n;
      const uint32_t* bottom = bottomColumns.data() + i * n;
      s[0] = s[1] = s[2] = s[3] = 0;
      for (int64_t dx = 0; dx < half; ++dx) s[0] += top[dx], s[2] += bottom[dx];
      for (int64_t dx = half; dx < n; ++dx) s[1] += top[dx], s[3] += bottom[dx];
    }
    Bytes line(2 * static_cast<size_t>(cols), '\0');
    char* out = line.data();
    for (int64_t i = 0; i < cols; ++i) {
      const int64_t* s = sums.data() + 4 * i;
      const auto tl = static_cast<int32_t>(topLeft.Quotient(s[0]));
      const auto tr = static_cast<int32_t>(topRight.Quotient(s[1]));
      const auto bl = static_cast<int32_t>(bottomLeft.Quotient(s[2]));
      const auto br = static_cast<int32_t>(bottomRight.Quotient(s[3]));
      out = PutCellGlyph(out, cells, thresholds, random, tl, tr, bl, br, rows[tl + tr + bl + br]);
    }
    line.resize(static_cast<size_t>(out - line.data()));
    pane.Add(std::move(line));
  }
}

}  // namespace mozaikan
