/*
 * Keeps the given picture and a copy to draw, shown_, which Prepare rebuilds whenever the picture
 * or the transparency changes; painting uses only shown_. Pointer moves become PointerMoved, and a
 * left press followed by a left release inside the control becomes Clicked.
 */
#include "base/gui/image_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace mozaikan {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  // Tracking lets moves be reported while no button is held.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageView::SetPicture(const QImage& picture) {
  picture_ = picture;
  Prepare();
  if (autoSize_ && picture.width() > 0 && picture.height() > 0) resize(picture.size());
  update();
}

void ImageView::SetStretch(bool on) {
  if (on == stretch_) return;
  stretch_ = on;
  update();
}

void ImageView::SetTransparent(bool on) {
  transparent_ = on;
  Prepare();
  update();
}

void ImageView::Prepare() {
  if (!transparent_ || picture_.isNull()) {
    shown_ = picture_;
    return;
  }
  shown_ = picture_.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < shown_.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
    for (int x = 0; x < shown_.width(); ++x)
      if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
  }
}

void ImageView::paintEvent(QPaintEvent*) {
  if (shown_.isNull()) return;
  QPainter painter(this);
  if (stretch_) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), shown_);
  } else {
    painter.drawImage(0, 0, shown_);
  }
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Q_EMIT PointerMoved(at.x(), at.y());
  QWidget::mouseMoveEvent(event);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the control, or after a press of another button, is not a click.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) Q_EMIT Clicked();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace mozaikan
