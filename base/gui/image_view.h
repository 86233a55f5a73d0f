// An image control: shows one picture, either unscaled from its top-left
// corner or stretched to fill the control. It may size itself to each new
// picture, and it reports pointer moves and clicks.
#pragma once

#include <QImage>
#include <QWidget>

namespace mozaikan {

class ImageView : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent = nullptr);

  const QImage& Picture() const { return picture_; }
  // With auto-size on, a picture of positive width and height resizes the
  // control to exactly that size.
  void SetPicture(const QImage& picture);
  void SetAutoSize(bool on) { autoSize_ = on; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool on);
  // White is drawn transparent.
  void SetTransparent(bool on);

 Q_SIGNALS:
  void PointerMoved(int x, int y);
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Prepare();

  QImage picture_;
  QImage shown_;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool transparent_ = false;
  bool pressed_ = false;
};

}  // namespace mozaikan
