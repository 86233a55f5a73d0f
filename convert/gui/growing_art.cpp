#include "convert/gui/growing_art.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "art/text_pane.h"
#include "base/progress.h"
#include "output/character_art.h"
#include "output/gui/art_view.h"

namespace mozaikan {
namespace {

constexpr int64_t kMostUnitsAPart = 1 << 20;

// Copies a band of tones over the whole art's, from pixel row y (both of
// the same width and format).
void DrawBand(QImage& tones, const QImage& band, int y) {
  const auto bytes = static_cast<size_t>(band.bytesPerLine());
  for (int row = 0; row < band.height() && y + row < tones.height(); ++row)
    std::memcpy(tones.scanLine(y + row), band.constScanLine(row), bytes);
}

}  // namespace

std::optional<ArtPart> ArtPartTaker::Take(const TextPane& pane) {
  const int32_t made = std::min(pane.Count(), rows_);
  if (made <= taken_) return std::nullopt;
  ArtPart part;
  part.cols = ArtColumns(pane);
  part.rows = rows_;
  part.layout = TonesLayoutFor(part.cols, rows_, ArtView::kTonesSide);
  part.ground = ground_;
  const int scale = part.layout.scale;
  // At most so many units a part, so that its tones are soon made: the lines
  // left go with the next part, or are made with the whole art.
  const int32_t most = std::max<int32_t>(
      scale, static_cast<int32_t>(kMostUnitsAPart / std::max(part.cols, 1)) / scale * scale);
  const int32_t end = std::min(made == rows_ ? made : made - made % scale, taken_ + most);
  if (end <= taken_) return std::nullopt;
  part.first = taken_;
  for (int32_t row = taken_; row < end; ++row) {
    part.lines.push_back(pane.Line(row));
    digests_.push_back(std::hash<Bytes>()(part.lines.back()));
  }
  part.tones = ArtTonesOfLines(pane, taken_, end, part.cols, part.layout, {ground_, nullptr});
  // Art without units has no tones.
  if (!part.tones.isNull()) {
    if (tones_.isNull()) {
      cols_ = part.cols;
      layout_ = part.layout;
      tones_ = QImage(layout_.width, layout_.height, QImage::Format_RGB32);
    }
    DrawBand(tones_, part.tones, taken_ / layout_.scale);
  }
  taken_ = end;
  return part;
}

QImage ArtPartTaker::WholeTones(const TextPane& art, const ArtLook& look, Progress* progress) {
  const int32_t rows = art.Count();
  // Parts are drawn without the cells' colours.
  if (tones_.isNull() || look.colours || look.background != ground_ || rows != rows_ ||
      ArtColumns(art) != cols_)
    return ArtTones(art, look, ArtView::kTonesSide, progress);
  const int scale = layout_.scale;
  Start(progress, rows);
  // The bands whose lines differ from those taken, each run of them made at
  // once.
  const auto same = [&](int32_t first) {
    const int32_t end = std::min(rows, first + scale);
    if (end > taken_) return false;
    for (int32_t row = first; row < end; ++row)
      if (std::hash<Bytes>()(art.Line(row)) != digests_[static_cast<size_t>(row)]) return false;
    return true;
  };
  for (int32_t first = 0; first < rows;) {
    Reach(progress, first);
    if (same(first)) {
      first += scale;
      continue;
    }
    int32_t end = std::min(rows, first + scale);
    while (end < rows && !same(end)) end = std::min(rows, end + scale);
    DrawBand(tones_, ArtTonesOfLines(art, first, end, cols_, layout_, look, progress),
             first / scale);
    Start(progress, rows);
    first = end;
  }
  return std::move(tones_);
}

void GrowingArt::Add(const ArtPart& part) {
  if (!art_) {
    art_ = std::make_shared<ShownArt>();
    art_->ground = part.ground;
    for (int32_t row = 0; row < part.rows; ++row) art_->pane.Add(Bytes());
    if (part.layout.width > 0) {
      art_->tones = QImage(part.layout.width, part.layout.height, QImage::Format_RGB32);
      const int32_t ground = GroundColour(part.ground);
      art_->tones.fill(QColor(ground & 0xFF, (ground >> 8) & 0xFF, (ground >> 16) & 0xFF));
    }
  }
  for (size_t i = 0; i < part.lines.size(); ++i)
    art_->pane.Replace(part.first + static_cast<int>(i), part.lines[i]);
  if (!part.tones.isNull() && !art_->tones.isNull())
    DrawBand(art_->tones, part.tones, part.first / part.layout.scale);
  made_ = std::max<int32_t>(made_, part.first + static_cast<int32_t>(part.lines.size()));
}

}  // namespace mozaikan
