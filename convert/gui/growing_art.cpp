#include "convert/gui/growing_art.h"

#include <QPainter>
#include <algorithm>

#include "art/text_pane.h"
#include "output/character_art.h"
#include "output/gui/art_view.h"

namespace mozaikan {

std::optional<ArtPart> ArtPartTaker::Take(const TextPane& pane) {
  const int32_t made = std::min(pane.Count(), rows_);
  if (made <= taken_) return std::nullopt;
  ArtPart part;
  part.cols = ArtColumns(pane);
  part.rows = rows_;
  part.layout = TonesLayoutFor(part.cols, rows_, ArtView::kTonesSide);
  part.ground = ground_;
  const int32_t end = made == rows_ ? made : made - made % part.layout.scale;
  if (end <= taken_) return std::nullopt;
  part.first = taken_;
  for (int32_t row = taken_; row < end; ++row) part.lines.push_back(pane.Line(row));
  part.tones = ArtTonesOfLines(pane, taken_, end, part.cols, part.layout, {ground_, nullptr});
  taken_ = end;
  return part;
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
  if (!part.tones.isNull() && !art_->tones.isNull()) {
    QPainter painter(&art_->tones);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, part.first / part.layout.scale, part.tones);
  }
  made_ = std::max<int32_t>(made_, part.first + static_cast<int32_t>(part.lines.size()));
}

}  // namespace mozaikan
