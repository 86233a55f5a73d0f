#include "output/art_tones.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "base/cell_colours.h"
#include "base/progress.h"
#include "base/text_pane.h"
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
  float Of(const Bytes& unit) {
    float& ink = known_[UnitKey(unit)];
    if (ink < 0) ink = UnitInk(face_, unit);
    return ink;
  }

 private:
  const Bytes& face_;
  std::vector<float> known_;
};

// Sums of the colours of the units that fall on each pixel of the picture.
struct ToneSums {
  int width = 0, height = 0, scale = 1;
  std::vector<float> r, g, b, n;
  ToneSums(int cols, int rows, int maxSide) {
    scale = std::max(1, (std::max(cols, rows) + maxSide - 1) / maxSide);
    width = (cols + scale - 1) / scale;
    height = (rows + scale - 1) / scale;
    const size_t size = static_cast<size_t>(width) * height;
    r.assign(size, 0);
    g.assign(size, 0);
    b.assign(size, 0);
    n.assign(size, 0);
  }
  void Add(int row, int col, int32_t colour) {
    const size_t at = static_cast<size_t>(row / scale) * width + col / scale;
    r[at] += colour & 0xFF;
    g[at] += (colour >> 8) & 0xFF;
    b[at] += (colour >> 16) & 0xFF;
    n[at] += 1;
  }
  QImage Picture(int32_t ground) const {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(ground & 0xFF, (ground >> 8) & 0xFF, (ground >> 16) & 0xFF));
    for (int y = 0; y < height; ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < width; ++x) {
        const size_t at = static_cast<size_t>(y) * width + x;
        if (n[at] > 0) line[x] = qRgb(int(r[at] / n[at]), int(g[at] / n[at]), int(b[at] / n[at]));
      }
    }
    return picture;
  }
};

int32_t Mix(int32_t ground, int32_t ink, float share) {
  int32_t mixed = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int from = (ground >> shift) & 0xFF, to = (ink >> shift) & 0xFF;
    mixed |= static_cast<int32_t>(from + (to - from) * share + 0.5f) << shift;
  }
  return mixed;
}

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

QImage ArtTones(const TextPane& pane, const ArtLook& look, int maxSide, Progress* progress) {
  const int32_t cols = ArtColumns(pane);
  const int32_t rows = pane.Count();
  if (cols <= 0 || rows <= 0 || maxSide <= 0) return QImage();
  const int32_t ground = GroundColour(look.background), ink = InkColour(look.background);
  FaceInks inks(pane.FontName());
  ToneSums sums(cols, rows, maxSide);
  Bytes unit;
  Start(progress, rows);
  for (int32_t row = 0; row < rows; ++row) {
    Reach(progress, row);
    const Bytes& line = pane.Line(row);
    // Cells past the end of a short line stay empty, as 画像化 leaves them.
    const size_t shown = std::min<size_t>(line.size(), 2 * static_cast<size_t>(cols));
    for (int32_t col = 0; col < cols; ++col) {
      const size_t start = 2 * static_cast<size_t>(col);
      float share = 0;
      int32_t colour = ink;
      if (start < shown) {
        unit.assign(line, start, std::min<size_t>(2, shown - start));
        share = inks.Of(unit);
        if (look.colours) colour = look.colours->At(row, col, ink);
      }
      sums.Add(row, col, Mix(ground, colour, share));
    }
  }
  return sums.Picture(ground);
}

}  // namespace mozaikan
