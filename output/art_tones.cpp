#include "output/art_tones.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "base/progress.h"
#include "output/painter_canvas.h"

namespace mozaikan {
namespace {

// Large enough that a glyph is drawn with its strokes apart, as it is read.
constexpr int kMeasuredCell = 24;

// The unit drawn in the face at fontHeight (0: fitted to the cell, as
// 画像化 fits it; the height fitted is put there, to be given again).
float MeasureInk(const Bytes& face, const Bytes& unit, int* fontHeight) {
  QImage cell(2 * kMeasuredCell, kMeasuredCell, QImage::Format_RGB32);
  RasterCanvas canvas(cell, false);
  canvas.SetBrushColor(kWhite);
  canvas.SetPenColor(kWhite);
  canvas.Rectangle(0, 0, cell.width(), cell.height());
  canvas.SetFontName(face);
  if (*fontHeight <= 0) *fontHeight = FitFontHeight(canvas, kMeasuredCell);
  canvas.SetFontHeight(*fontHeight);
  canvas.SetFontColor(kBlack);
  canvas.TextOut(0, 0, unit);
  int64_t ink = 0;
  for (int y = 0; y < kMeasuredCell; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
    for (int x = 0; x < kMeasuredCell; ++x) ink += 255 - qGray(line[x]);
  }
  return static_cast<float>(ink) / (255.0f * kMeasuredCell * kMeasuredCell);
}

// Two bytes as one key; a lone byte keeps a key of its own.
uint32_t UnitKey(const Bytes& unit) {
  uint32_t key = static_cast<uint32_t>(unit.size()) << 16;
  for (const char b : unit) key = (key & 0xFFFF0000u) | ((key << 8) & 0xFF00u) | uint8_t(b);
  return key;
}

// The inks of one face, looked up without the lock once met in this pass: a
// pair of bytes by its two bytes, a lone byte after the pairs.
class FaceInks {
 public:
  explicit FaceInks(const Bytes& face) : face_(face), known_(kLone + 256, -1.0f) {}
  // The unit of the bytes at start of the line (two, or the last one).
  float At(const Bytes& line, size_t start, size_t end) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(line.data()) + start;
    return end - start >= 2 ? Pair(bytes[0], bytes[1]) : Lone(bytes[0]);
  }
  float Pair(uint8_t lead, uint8_t trail) {
    const float ink = known_[(lead << 8) | trail];
    return ink >= 0 ? ink : Measure((lead << 8) | trail, Bytes{char(lead), char(trail)});
  }
  float Lone(uint8_t byte) {
    const float ink = known_[kLone + byte];
    return ink >= 0 ? ink : Measure(kLone + byte, Bytes(1, char(byte)));
  }

 private:
  static constexpr size_t kLone = 1 << 16;
  float Measure(size_t key, const Bytes& unit) { return known_[key] = UnitInk(face_, unit); }

  const Bytes& face_;
  std::vector<float> known_;
};

// The units of one band of lines with their cells' colours, summed for each
// pixel of the picture's row they fall on, each channel.
class ToneRow {
 public:
  ToneRow(int width, int32_t ground) : sums_(4 * static_cast<size_t>(width)) {
    for (int c = 0; c < 3; ++c) ground_[c] = static_cast<float>((ground >> (8 * c)) & 0xFF);
  }
  void Add(int x, float share, int32_t colour) {
    float* sum = &sums_[4 * static_cast<size_t>(x)];
    for (int c = 0; c < 3; ++c) {
      const float to = static_cast<float>((colour >> (8 * c)) & 0xFF);
      sum[c] += ground_[c] + (to - ground_[c]) * share;
    }
    sum[3] += 1;
  }
  // Writes the means into the picture's line and starts the next band.
  void Flush(QRgb* line, int width) {
    for (int x = 0; x < width; ++x) {
      float* sum = &sums_[4 * static_cast<size_t>(x)];
      const float count = sum[3];
      if (count <= 0) continue;
      int rgb[3];
      for (int c = 0; c < 3; ++c) rgb[c] = static_cast<int>(sum[c] / count + 0.5f);
      line[x] = qRgb(rgb[0], rgb[1], rgb[2]);
      std::fill(sum, sum + 4, 0.0f);
    }
  }

 private:
  std::vector<float> sums_;
  float ground_[3];
};

// The tones without the cells' colours: each pixel mixed from the ground to
// the ink by the mean share of its units, summed in the order the units come
// (line by line, left to right), as ToneRow sums them.
QImage PlainTones(const TextPane& pane, int32_t first, int32_t end, int32_t cols,
                  const TonesLayout& layout, Background background, Progress* progress) {
  const int scale = layout.scale, width = layout.width;
  // The ground and the ink are grey: one channel serves for the three.
  const auto ground = static_cast<float>(GroundColour(background) & 0xFF);
  const float span = static_cast<float>(InkColour(background) & 0xFF) - ground;
  QImage tones(width, (end - first + scale - 1) / scale, QImage::Format_RGB32);
  FaceInks inks(pane.FontName());
  std::vector<float> sums(static_cast<size_t>(width), 0.0f);
  std::vector<float> shares(static_cast<size_t>(cols));
  Start(progress, end - first);
  for (int32_t row = first; row < end; ++row) {
    Reach(progress, row - first);
    const Bytes& line = pane.Line(row);
    const auto* bytes = reinterpret_cast<const uint8_t*>(line.data());
    // Cells past the end of a short line stay empty, as 画像化 leaves them;
    // a lone last byte is a unit of its own.
    const size_t shown = std::min<size_t>(line.size(), 2 * static_cast<size_t>(cols));
    const auto pairs = static_cast<int32_t>(shown / 2);
    const auto units = static_cast<int32_t>((shown + 1) / 2);
    // Looked up first, then summed: the sums stay in registers.
    for (int32_t col = 0; col < pairs; ++col)
      shares[static_cast<size_t>(col)] = inks.Pair(bytes[2 * col], bytes[2 * col + 1]);
    if (units > pairs) shares[static_cast<size_t>(pairs)] = inks.Lone(bytes[shown - 1]);
    for (int32_t x = 0, col = 0; col < units; ++x) {
      float sum = sums[static_cast<size_t>(x)];
      for (const int32_t last = std::min(units, col + scale); col < last; ++col)
        sum += shares[static_cast<size_t>(col)];
      sums[static_cast<size_t>(x)] = sum;
    }
    if ((row + 1) % scale != 0 && row + 1 != end) continue;
    // The band's mean: its units across by its lines.
    const int32_t lines = row - (row / scale) * scale + 1;
    auto* out = reinterpret_cast<QRgb*>(tones.scanLine((row - first) / scale));
    for (int x = 0; x < width; ++x) {
      const int32_t across = std::min(cols, (x + 1) * scale) - x * scale;
      const auto count = static_cast<float>(across * lines);
      const int grey =
          static_cast<int>(ground + span * sums[static_cast<size_t>(x)] / count + 0.5f);
      out[x] = qRgb(grey, grey, grey);
      sums[static_cast<size_t>(x)] = 0.0f;
    }
  }
  return tones;
}

}  // namespace

float UnitInk(const Bytes& face, const Bytes& unit) {
  static std::mutex lock;
  static std::map<std::pair<Bytes, uint32_t>, float> known;
  // The height each face is drawn at, fitted once.
  static std::map<Bytes, int> fontHeights;
  const std::lock_guard<std::mutex> hold(lock);
  const auto key = std::make_pair(face, UnitKey(unit));
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  const float ink = MeasureInk(face, unit, &fontHeights[face]);
  known.emplace(key, ink);
  return ink;
}

TonesLayout TonesLayoutFor(int32_t cols, int32_t rows, int maxSide) {
  TonesLayout layout;
  if (cols <= 0 || rows <= 0 || maxSide <= 0) return layout;
  layout.scale = std::max(1, (std::max(cols, rows) + maxSide - 1) / maxSide);
  layout.width = (cols + layout.scale - 1) / layout.scale;
  layout.height = (rows + layout.scale - 1) / layout.scale;
  return layout;
}

QImage ArtTones(const TextPane& pane, const ArtLook& look, int maxSide, Progress* progress) {
  const int32_t cols = ArtColumns(pane), rows = pane.Count();
  const TonesLayout layout = TonesLayoutFor(cols, rows, maxSide);
  if (layout.width <= 0) return QImage();
  return ArtTonesOfLines(pane, 0, rows, cols, layout, look, progress);
}

QImage ArtTonesOfLines(const TextPane& pane, int32_t first, int32_t end, int32_t cols,
                       const TonesLayout& layout, const ArtLook& look, Progress* progress) {
  const int scale = layout.scale, width = layout.width;
  if (width <= 0 || end <= first) return QImage();
  if (!look.colours) return PlainTones(pane, first, end, cols, layout, look.background, progress);
  const int32_t ground = GroundColour(look.background), ink = InkColour(look.background);
  QImage tones(width, (end - first + scale - 1) / scale, QImage::Format_RGB32);
  tones.fill(QColor(ground & 0xFF, (ground >> 8) & 0xFF, (ground >> 16) & 0xFF));
  FaceInks inks(pane.FontName());
  ToneRow sums(width, ground);
  Start(progress, end - first);
  for (int32_t row = first; row < end; ++row) {
    Reach(progress, row - first);
    const Bytes& line = pane.Line(row);
    // Cells past the end of a short line stay empty, as 画像化 leaves them.
    const size_t shown = std::min<size_t>(line.size(), 2 * static_cast<size_t>(cols));
    for (int x = 0, col = 0; x < width; ++x) {
      for (const int lastCol = std::min(cols, col + scale); col < lastCol; ++col) {
        const size_t start = 2 * static_cast<size_t>(col);
        const float share = start < shown ? inks.At(line, start, shown) : 0.0f;
        sums.Add(x, share, start < shown ? look.colours->At(row, col, ink) : ink);
      }
    }
    if ((row + 1) % scale == 0 || row + 1 == end)
      sums.Flush(reinterpret_cast<QRgb*>(tones.scanLine((row - first) / scale)), width);
  }
  return tones;
}

}  // namespace mozaikan
