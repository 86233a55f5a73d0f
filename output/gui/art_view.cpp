/*
 * Shows a ShownArt in a scroll area, as glyph cells from kLegiblePitch upward and as its scaled
 * tones image below that. Placed computes the pitch and origin for the laid-out art: the growing
 * art while there is one, otherwise the finished art. UpdateBars sizes the scroll ranges from the
 * same pitch. paintEvent paints the finished art, veils it when stale, paints the growing art's
 * made lines over it, and finally draws the note. SetArt, SetGrowing and SetPitch emit
 * ShownChanged so the pane can update its status.
 */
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
  // Found again by its object name in SetStale and resizeEvent. The range 0..0 makes Qt show an
  // indeterminate bar.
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
  // A whole new art ends any growing art, so Laid falls back to art_. Both cached scalings are
  // dropped so the next paint rescales.
  growing_.reset();
  growingMade_ = 0;
  scaledTones_ = QImage();
  scaledGrowing_ = QImage();
  UpdateBars();
  viewport()->update();
  Q_EMIT ShownChanged();
}

void ArtView::SetGrowing(std::shared_ptr<const ShownArt> art, int32_t made) {
  // Clearing a growing art that is already absent would only cause a needless repaint and signal.
  if (!art && !growing_) return;
  // Identity of the shared pointer decides whether the layout changes. More made lines of the same
  // art only need a repaint, but its tones are rescaled each time because that art may still grow.
  const bool laidAnew = art != growing_;
  growing_ = std::move(art);
  growingMade_ = growing_ ? made : 0;
  scaledGrowing_ = QImage();
  if (laidAnew) UpdateBars();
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
  // The bars take the new range first; otherwise setValue would be clamped to the old range.
  UpdateBars();
  // Skipped when fitting (pitch 0) and when there was no art, since before.pitch 0 makes the cell
  // position meaningless.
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

namespace {

// The pitch that fits the art into a view of that size.
double FittedTo(const ShownArt* art, QSize size) {
  // No art, or an empty side, gives 0. For 80 x 40 cells in an 800 x 300 view: min(10, 7.5) = 7.5.
  if (!art || art->Columns() <= 0 || art->Rows() <= 0) return 0;
  return std::min(static_cast<double>(size.width()) / art->Columns(),
                  static_cast<double>(size.height()) / art->Rows());
}

bool Drawable(const ShownArt* art) { return art && art->Columns() > 0 && art->Rows() > 0; }

}  // namespace

double ArtView::FittedPitch() const { return FittedTo(Laid(), viewport()->size()); }

// Mirrors PaintArt's choice: tones are shown only when they exist and the placed pitch is below
// kLegiblePitch.
bool ArtView::ShowsTones() const {
  return Laid() && !Laid()->tones.isNull() && Placed().pitch < kLegiblePitch;
}

QRect ArtView::ArtRect() const {
  const ShownArt* art = Laid();
  if (!art) return QRect();
  const Placement at = Placed();
  return QRectF(at.x0, at.y0, art->Columns() * at.pitch, art->Rows() * at.pitch).toRect();
}

ArtView::Placement ArtView::Placed(const ShownArt* art) const {
  Placement at;
  if (!art) return at;
  const double cols = art->Columns(), rows = art->Rows();
  at.pitch = pitch_ > 0 ? pitch_ : FittedTo(art, viewport()->size());
  // Units drawn as glyphs take whole pixels, as 画像化 draws them.
  if (at.pitch >= kLegiblePitch) at.pitch = std::floor(at.pitch);
  const double spareX = viewport()->width() - cols * at.pitch;
  const double spareY = viewport()->height() - rows * at.pitch;
  // With room to spare the art is centred and the scroll bar is ignored. When fitted, UpdateBars
  // leaves the bars at range 0, so the tight side starts at 0.
  at.x0 = spareX > 0 ? std::floor(spareX / 2) : -horizontalScrollBar()->value();
  at.y0 = spareY > 0 ? std::floor(spareY / 2) : -verticalScrollBar()->value();
  return at;
}

void ArtView::UpdateBars() {
  const ShownArt* art = Laid();
  const bool scrolled = art && pitch_ > 0;
  // 64-bit, so columns times pitch cannot overflow before the clamp.
  const int64_t width = scrolled ? int64_t{art->Columns()} * pitch_ : 0;
  const int64_t height = scrolled ? int64_t{art->Rows()} * pitch_ : 0;
  const auto setUp = [](QScrollBar* bar, int64_t content, int view) {
    // The range is how far the content exceeds the view, kept within 0..INT32_MAX / 2 so it fits
    // the bar's int.
    const int64_t beyond = std::clamp<int64_t>(content - view, 0, INT32_MAX / 2);
    bar->setRange(0, static_cast<int>(beyond));
    bar->setPageStep(view);
    // An arrow step is a twentieth of the view, at least 1 pixel.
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
  // A resize can change the fitted pitch, and with it whether tones are shown.
  Q_EMIT ShownChanged();
}

// Placed reads the scroll values directly, so scrolling only needs a repaint.
void ArtView::scrollContentsBy(int, int) { viewport()->update(); }

void ArtView::PaintCells(QPainter& painter, const ShownArt& art, const Placement& at,
                         int32_t rows) {
  const int32_t cols = art.Columns();
  const QSize size = viewport()->size();
  CellRange range;
  // For x0 = -100, pitch 8 and width 300: first column floor(12.5) = 12, end ceil(400 / 8) = 50.
  // Rows are clamped to rows, the lines passed in, not to the art's full height.
  range.firstCol = std::clamp(static_cast<int32_t>(std::floor(-at.x0 / at.pitch)), 0, cols);
  range.endCol =
      std::clamp(static_cast<int32_t>(std::ceil((size.width() - at.x0) / at.pitch)), 0, cols);
  range.firstRow = std::clamp(static_cast<int32_t>(std::floor(-at.y0 / at.pitch)), 0, rows);
  range.endRow =
      std::clamp(static_cast<int32_t>(std::ceil((size.height() - at.y0) / at.pitch)), 0, rows);
  QImage cells(size, QImage::Format_RGB32);
  const int32_t ground = GroundColour(art.ground);
  // Outside the art the image keeps the window colour.
  cells.fill(palette().color(QPalette::Window));
  {
    RasterCanvas canvas(cells);
    canvas.SetBrushColor(ground);
    canvas.SetPenColor(ground);
    const auto pitch = static_cast<int64_t>(at.pitch);
    const int64_t x0 = static_cast<int64_t>(at.x0), y0 = static_cast<int64_t>(at.y0);
    // The ground covers only the part of the art inside the viewport, computed in 64 bits so a
    // far-scrolled, large art stays within int.
    canvas.Rectangle(static_cast<int>(std::max<int64_t>(x0, 0)),
                     static_cast<int>(std::max<int64_t>(y0, 0)),
                     static_cast<int>(std::min<int64_t>(x0 + cols * pitch, size.width())),
                     static_cast<int>(std::min<int64_t>(y0 + rows * pitch, size.height())));
    // Must come before DrawArtCells, which draws with the font and brush set up here.
    SetArtFont(canvas, art.pane, static_cast<int>(pitch), art.Look());
    DrawArtCells(canvas, art.pane, {x0, y0, pitch}, range, art.Look());
  }
  painter.drawImage(0, 0, cells);
}

void ArtView::PaintTones(QPainter& painter, const ShownArt& art, const Placement& at,
                         QImage& scaled) {
  const QRectF target(at.x0, at.y0, art.Columns() * at.pitch, art.Rows() * at.pitch);
  // At least 1 x 1, so scaling never asks for an empty image.
  const QSize size = target.size().toSize().expandedTo(QSize(1, 1));
  // Scaled once for each size, averaging what falls on a pixel.
  if (scaled.size() != size)
    scaled = art.tones.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  painter.drawImage(target.topLeft(), scaled);
}

void ArtView::PaintArt(QPainter& painter, const ShownArt& art, int32_t rows, QImage& scaled) {
  const Placement at = Placed(&art);
  // Art below the legible pitch that has no tones leaves only the window colour.
  if (at.pitch >= kLegiblePitch)
    PaintCells(painter, art, at, rows);
  else if (!art.tones.isNull())
    PaintTones(painter, art, at, scaled);
}

void ArtView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
  if (Drawable(art_.get())) PaintArt(painter, *art_, art_->Rows(), scaledTones_);
  if (stale_) {
    QColor veil = palette().color(QPalette::Window);
    // 170 of 255 covers most of the old art, leaving it faint under the growing art and busy bar.
    veil.setAlpha(170);
    painter.fillRect(viewport()->rect(), veil);
  }
  // The newer art's lines made so far, over the dimmed art.
  if (Drawable(growing_.get()) && growingMade_ > 0) {
    const Placement at = Placed(growing_.get());
    const QRectF made(at.x0, at.y0, growing_->Columns() * at.pitch, growingMade_ * at.pitch);
    painter.save();
    painter.setClipRect(made);
    // Clears the veiled old art inside the made rows. The clip keeps tones scaled for the whole
    // growing art from spilling below them.
    painter.fillRect(made, palette().color(QPalette::Window));
    PaintArt(painter, *growing_, growingMade_, scaledGrowing_);
    painter.restore();
  }
  // Drawn last, inset 8 pixels, over any art.
  if (!note_.isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     note_);
  }
}

}  // namespace mozaikan
