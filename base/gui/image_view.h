// An image control: shows one picture, either unscaled from its top-left
// corner or stretched to fill the control. It may size itself to each new
// picture, and it reports pointer moves and clicks. Assistive technology
// reads it as a graphic with its accessible name and description.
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
  // Makes the control usable from the keyboard: it takes the focus by Tab,
  // Left and Right move a pointer across it in columns of this many pixels,
  // reported as a pointer move to the column's middle, and Space or Return
  // click it. The column is framed while the control has the focus.
  void SetKeyColumns(int pixels);

 Q_SIGNALS:
  void PointerMoved(int x, int y);
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Prepare();
  void MoveKeyColumn(int by);

  QImage picture_;
  QImage shown_;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool transparent_ = false;
  bool pressed_ = false;
  int keyColumnWidth_ = 0;
  int keyColumn_ = 0;
};

}  // namespace mozaikan
