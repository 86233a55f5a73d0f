// An image control: shows one picture, either unscaled from its top-left
// corner, stretched to fill the control, or fitted into it whole (scaled
// alike in both directions, centred). It may size itself to each new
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
  // Fitted: the whole picture, as large as the control holds it with its
  // sides in proportion, smoothly scaled and centred.
  void SetFit(bool on);
  // A line of text shown in the middle of the control, over the picture.
  void SetNote(const QString& note);
  const QString& Note() const { return note_; }
  // White is drawn transparent.
  void SetTransparent(bool on);
  // Makes the control usable from the keyboard: it takes the focus by Tab,
  // Left and Right move a pointer across it in columns of this many pixels,
  // reported as a pointer move to the column's middle, and Space or Return
  // click it. The column is framed while the control has the focus. Focus
  // from the keyboard reports the column last chosen, by the keys or by a
  // click; a click reports where it was made.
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
  // The picture as shown fitted, scaled once for the control's size.
  const QImage& Fitted();

  QImage picture_;
  QImage shown_;
  QImage fitted_;
  QString note_;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool fit_ = false;
  bool transparent_ = false;
  bool pressed_ = false;
  int keyColumnWidth_ = 0;
  int keyColumn_ = 0;
};

}  // namespace mozaikan
