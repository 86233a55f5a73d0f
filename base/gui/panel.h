// A panel: a flat area with bevels at its edge and a caption drawn in its
// centre, under whatever controls it holds.
#pragma once

#include <QWidget>

namespace mozaikan {

class Panel : public QWidget {
  Q_OBJECT

 public:
  enum class Bevel { None, Lowered, Raised };

  explicit Panel(QWidget* parent = nullptr);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // The outer bevel, and the inner one drawn inside it.
  void SetBevels(Bevel outer, Bevel inner);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  Bevel outer_ = Bevel::Raised;
  Bevel inner_ = Bevel::None;
};

}  // namespace mozaikan
