#include "output/gui/art_view.h"

#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "output/painter_canvas.h"

namespace mozaikan {

ArtView::ArtView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  auto* busy = new QProgressBar(this);
  busy->setObjectName(QStringLiteral("busy"));
  busy->setRange(0, 0);
  busy->setTextVisible(false);
  busy->setAccessibleName(QStringLiteral("文字絵を作っています"));
  busy->setFixedSize(120, 14);
  busy->hide();
}

void ArtView::SetArt(std::shared_ptr<const ShownArt> art) {
  art_ = std::move(art);
  scaledTones_ = QImage();
  UpdateBars();
  viewport()->update();
  Q_EMIT ShownChanged();
}

void ArtView::SetPitch(int pitch) {
  if (pitch == pitch_) return;
  // The cell in the middle of the view stays there.
  const Placement before = Placed();
  const QPointF middle(viewport()->width() / 2.0, viewport()->height() / 2.0);
  const QPointF cell((middle.x() - before.x0) / before.pitch,
                     (middle.y() - before.y0) / before.pitch);
  pitch_ = pitch;
  UpdateBars();
  if (pitch_ > 0 && before.pitch > 0) {
    horizontalScrollBar()->setValue(static_cast<int>(cell.x() * pitch_ - middle.x()));
    verticalScrollBar()->setValue(static_cast<int>(cell.y() * pitch_ - middle.y()));
  }
  viewport()->update();
  Q_EMIT ShownChanged();
}

void ArtView::SetNote(const QString& note) {
  if (note == note_) return;
  note_ = note;
  viewport()->update();
}

void ArtView::SetStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  auto* busy = findChild<QProgressBar*>(QStringLiteral("busy"));
  busy->setVisible(stale);
  busy->move((width() - busy->width()) / 2, 8);
  busy->raise();
  viewport()->update();
}

double ArtView::FittedPitch() const {
  if (!art_ || art_->Columns() <= 0 || art_->Rows() <= 0) return 0;
  return std::min(static_cast<double>(viewport()->width()) / art_->Columns(),
                  static_cast<double>(viewport()->height()) / art_->Rows());
}

bool ArtView::ShowsTones() const {
  return art_ && !art_->tones.isNull() && Placed().pitch < kLegiblePitch;
}

QRect ArtView::ArtRect() const {
  if (!art_) return QRect();
  const Placement at = Placed();
  return QRectF(at.x0, at.y0, art_->Columns() * at.pitch, art_->Rows() * at.pitch).toRect();
}

ArtView::Placement ArtView::Placed() const {
  Placement at;
  if (!art_) return at;
  const double cols = art_->Columns(), rows = art_->Rows();
  at.pitch = pitch_ > 0 ? pitch_ : FittedPitch();
  // Units drawn as glyphs take whole pixels, as 画像化 draws them.
  if (at.pitch >= kLegiblePitch) at.pitch = std::floor(at.pitch);
  const double spareX = viewport()->width() - cols * at.pitch;
  const double spareY = viewport()->height() - rows * at.pitch;
  at.x0 = spareX > 0 ? std::floor(spareX / 2) : -horizontalScrollBar()->value();
  at.y0 = spareY > 0 ? std::floor(spareY / 2) : -verticalScrollBar()->value();
  return at;
}

void ArtView::UpdateBars() {
  const bool scrolled = art_ && pitch_ > 0;
  const int64_t width = scrolled ? int64_t{art_->Columns()} * pitch_ : 0;
  const int64_t height = scrolled ? int64_t{art_->Rows()} * pitch_ : 0;
  const auto setUp = [](QScrollBar* bar, int64_t content, int view) {
    const int64_t beyond = std::clamp<int64_t>(content - view, 0, INT32_MAX / 2);
    bar->setRange(0, static_cast<int>(beyond));
    bar->setPageStep(view);
    bar->setSingleStep(std::max(1, view / 20));
  };
  setUp(horizontalScrollBar(), width, viewport()->width());
  setUp(verticalScrollBar(), height, viewport()->height());
}

void ArtView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateBars();
  auto* busy = findChild<QProgressBar*>(QStringLiteral("busy"));
  busy->move((width() - busy->width()) / 2, 8);
  Q_EMIT ShownChanged();
}

void ArtView::scrollContentsBy(int, int) { viewport()->update(); }

void ArtView::PaintCells(QPainter& painter, const Placement& at) {
  const int32_t cols = art_->Columns(), rows = art_->Rows();
  const QSize size = viewport()->size();
  CellRange range;
  range.firstCol = std::clamp(static_cast<int32_t>(std::floor(-at.x0 / at.pitch)), 0, cols);
  range.endCol =
      std::clamp(static_cast<int32_t>(std::ceil((size.width() - at.x0) / at.pitch)), 0, cols);
  range.firstRow = std::clamp(static_cast<int32_t>(std::floor(-at.y0 / at.pitch)), 0, rows);
  range.endRow =
      std::clamp(static_cast<int32_t>(std::ceil((size.height() - at.y0) / at.pitch)), 0, rows);
  QImage cells(size, QImage::Format_RGB32);
  const int32_t ground = GroundColour(art_->ground);
  cells.fill(palette().color(QPalette::Window));
  {
    RasterCanvas canvas(cells);
    canvas.SetBrushColor(ground);
    canvas.SetPenColor(ground);
    const auto pitch = static_cast<int64_t>(at.pitch);
    const int64_t x0 = static_cast<int64_t>(at.x0), y0 = static_cast<int64_t>(at.y0);
    canvas.Rectangle(static_cast<int>(std::max<int64_t>(x0, 0)),
                     static_cast<int>(std::max<int64_t>(y0, 0)),
                     static_cast<int>(std::min<int64_t>(x0 + cols * pitch, size.width())),
                     static_cast<int>(std::min<int64_t>(y0 + rows * pitch, size.height())));
    SetArtFont(canvas, art_->pane, static_cast<int>(pitch), art_->Look());
    DrawArtCells(canvas, art_->pane, {x0, y0, pitch}, range, art_->Look());
  }
  painter.drawImage(0, 0, cells);
}

void ArtView::PaintTones(QPainter& painter, const Placement& at) {
  const QRectF target(at.x0, at.y0, art_->Columns() * at.pitch, art_->Rows() * at.pitch);
  const QSize size = target.size().toSize().expandedTo(QSize(1, 1));
  // Scaled once for each size, averaging what falls on a pixel.
  if (scaledTones_.size() != size)
    scaledTones_ = art_->tones.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  painter.drawImage(target.topLeft(), scaledTones_);
}

void ArtView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
  if (art_ && art_->Columns() > 0 && art_->Rows() > 0) {
    const Placement at = Placed();
    if (at.pitch >= kLegiblePitch)
      PaintCells(painter, at);
    else if (!art_->tones.isNull())
      PaintTones(painter, at);
  }
  if (stale_) {
    QColor veil = palette().color(QPalette::Window);
    veil.setAlpha(170);
    painter.fillRect(viewport()->rect(), veil);
  }
  if (!note_.isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     note_);
  }
}

}  // namespace mozaikan
