/*
 * Paints one picture unscaled, stretched or fitted, with an optional centred note and a focus
 * frame, and turns mouse and keyboard input into PointerMoved and Clicked signals. Prepare derives
 * shown_ from picture_ (with white made transparent when asked) and drops the cached fitted_,
 * which Fitted rebuilds on a paint when the size it needs has changed. Keyboard use runs through
 * keyColumn_, which the arrow keys step through MoveKeyColumn and a left press sets from where it
 * was made.
 */
#include "widgets/image_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace mozaikan {
namespace {

QAccessibleInterface* ImageAccessibleFactory(const QString& className, QObject* object) {
  // Only widgets of exactly this class get the Graphic role; nullptr lets Qt's other factories
  // answer.
  if (className == QLatin1String(ImageView::staticMetaObject.className()) && object &&
      object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  return nullptr;
}

}  // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  // The static's initializer installs the factory once, on the first construction only.
  static const bool factoryInstalled = (QAccessible::installFactory(ImageAccessibleFactory), true);
  (void)factoryInstalled;
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageView::SetKeyColumns(int pixels) {
  keyColumnWidth_ = pixels;
  setFocusPolicy(pixels > 0 ? Qt::StrongFocus : Qt::NoFocus);
}

void ImageView::MoveKeyColumn(int by) {
  // The column count rounds up, so a partial last column counts: width 100 with 30 pixel columns
  // gives 4 columns, 0 to 3. Callers reach this only with keyColumnWidth_ above zero.
  const int columns = std::max(1, (width() + keyColumnWidth_ - 1) / keyColumnWidth_);
  keyColumn_ = std::clamp(keyColumn_ + by, 0, columns - 1);
  // The reported point is the column's middle, held inside the control: column 3 of that example
  // gives min(105, 99) = 99.
  const int middle = std::min(keyColumn_ * keyColumnWidth_ + keyColumnWidth_ / 2, width() - 1);
  update();
  Q_EMIT PointerMoved(middle, height() / 2);
}

void ImageView::keyPressEvent(QKeyEvent* event) {
  if (keyColumnWidth_ <= 0) return QWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Left:
      MoveKeyColumn(-1);
      break;
    case Qt::Key_Right:
      MoveKeyColumn(1);
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Q_EMIT Clicked();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void ImageView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Reached by the keyboard, the pointer stands where the keyboard (or the
  // last click) left it. Reached by a click, or by the window's activation,
  // it stays where the mouse is: the click is read there.
  const Qt::FocusReason reason = event->reason();
  const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
  if (keyColumnWidth_ > 0 && byKeyboard) MoveKeyColumn(0);
  update();
}

void ImageView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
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

void ImageView::SetFit(bool on) {
  if (on == fit_) return;
  fit_ = on;
  update();
}

void ImageView::SetNote(const QString& note) {
  if (note == note_) return;
  note_ = note;
  update();
}

void ImageView::SetTransparent(bool on) {
  transparent_ = on;
  Prepare();
  update();
}

void ImageView::Prepare() {
  fitted_ = QImage();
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

const QImage& ImageView::Fitted() {
  // Keeps the picture's proportions inside the control: a 200x100 picture in a 100x100 control
  // gives 100x50.
  const QSize size = shown_.size().scaled(this->size(), Qt::KeepAspectRatio);
  // Rescales only when the needed size has changed; an empty size leaves the cache as it is.
  if (fitted_.size() != size && !size.isEmpty())
    fitted_ = shown_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return fitted_;
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!shown_.isNull()) {
    // Fit wins over stretch when both are on.
    if (fit_) {
      const QImage& fitted = Fitted();
      painter.drawImage((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted);
    } else if (stretch_) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(rect(), shown_);
    } else {
      painter.drawImage(0, 0, shown_);
    }
  }
  if (!note_.isEmpty()) painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, note_);
  if (keyColumnWidth_ > 0 && hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(keyColumn_ * keyColumnWidth_, 0, keyColumnWidth_ - 1, height() - 1);
  }
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Q_EMIT PointerMoved(at.x(), at.y());
  QWidget::mouseMoveEvent(event);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  if (pressed_) {
    // The press is where the pointer is, whatever moved it last; a click
    // also chooses the column the keyboard goes on from.
    const QPoint at = event->position().toPoint();
    // A press left of the control counts as column 0.
    if (keyColumnWidth_ > 0) keyColumn_ = std::max(0, at.x()) / keyColumnWidth_;
    Q_EMIT PointerMoved(at.x(), at.y());
  }
  QWidget::mousePressEvent(event);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs the left button pressed and then released inside the control.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) Q_EMIT Clicked();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace mozaikan
