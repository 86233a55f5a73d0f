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

float MeasureInk(const Bytes& face, const Bytes& unit) {
  QImage cell(2 * kMeasuredCell, kMeasuredCell, QImage::Format_RGB32);
  RasterCanvas canvas(cell, false);
  canvas.SetBrushColor(kWhite);
  canvas.SetPenColor(kWhite);
  canvas.Rectangle(0, 0, cell.width(), cell.height());
  canvas.SetFontName(face);
  canvas.SetFontHeight(FitFontHeight(canvas, kMeasuredCell));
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

// The inks of one face, looked up without the lock once met in this pass.
class FaceInks {
 public:
  explicit FaceInks(const Bytes& face) : face_(face), known_(3u << 16, -1.0f) {}
  // The unit of the bytes at start of the line (two, or the last one).
  float At(const Bytes& line, size_t start, size_t end) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(line.data()) + start;
    const bool pair = end - start >= 2;
    const uint32_t key = pair ? (2u << 16) | (bytes[0] << 8) | bytes[1] : (1u << 16) | bytes[0];
    float& ink = known_[key];
    if (ink < 0) ink = UnitInk(face_, line.substr(start, pair ? 2 : 1));
    return ink;
  }

 private:
  const Bytes& face_;
  std::vector<float> known_;
};

// The units of one band of lines, summed for each pixel of the picture's
// row they fall on: their shares of ink, and with colours each channel.
class ToneRow {
 public:
  ToneRow(int width, int32_t ground, int32_t ink, bool coloured)
      : coloured_(coloured), sums_((coloured ? 4 : 2) * static_cast<size_t>(width)) {
    for (int c = 0; c < 3; ++c) {
      ground_[c] = static_cast<float>((ground >> (8 * c)) & 0xFF);
      ink_[c] = static_cast<float>((ink >> (8 * c)) & 0xFF);
    }
  }
  void Add(int x, float share) {
    float* sum = &sums_[2 * static_cast<size_t>(x)];
    sum[0] += share;
    sum[1] += 1;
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
    const size_t step = coloured_ ? 4 : 2;
    for (int x = 0; x < width; ++x) {
      float* sum = &sums_[step * static_cast<size_t>(x)];
      const float count = sum[step - 1];
      if (count <= 0) continue;
      int rgb[3];
      for (int c = 0; c < 3; ++c)
        rgb[c] = static_cast<int>(
            (coloured_ ? sum[c] / count : ground_[c] + (ink_[c] - ground_[c]) * sum[0] / count) +
            0.5f);
      line[x] = qRgb(rgb[0], rgb[1], rgb[2]);
      std::fill(sum, sum + step, 0.0f);
    }
  }

 private:
  bool coloured_;
  std::vector<float> sums_;
  float ground_[3];
  float ink_[3];
};

}  // namespace

float UnitInk(const Bytes& face, const Bytes& unit) {
  static std::mutex lock;
  static std::map<std::pair<Bytes, uint32_t>, float> known;
  const std::lock_guard<std::mutex> hold(lock);
  const auto key = std::make_pair(face, UnitKey(unit));
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  const float ink = MeasureInk(face, unit);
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
  const int32_t ground = GroundColour(look.background), ink = InkColour(look.background);
  QImage tones(width, (end - first + scale - 1) / scale, QImage::Format_RGB32);
  tones.fill(QColor(ground & 0xFF, (ground >> 8) & 0xFF, (ground >> 16) & 0xFF));
  FaceInks inks(pane.FontName());
  ToneRow sums(width, ground, ink, look.colours != nullptr);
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
        if (look.colours)
          sums.Add(x, share, start < shown ? look.colours->At(row, col, ink) : ink);
        else
          sums.Add(x, share);
      }
    }
    if ((row + 1) % scale == 0 || row + 1 == end)
      sums.Flush(reinterpret_cast<QRgb*>(tones.scanLine((row - first) / scale)), width);
  }
  return tones;
}

}  // namespace mozaikan
