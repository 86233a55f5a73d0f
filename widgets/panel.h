// A panel: a flat area with bevels at its edge and a caption drawn in its
// centre, under whatever controls it holds. Assistive technology reads the
// caption as the panel's name: a panel that holds controls is a pane named by
// its caption, a panel alone is a read-only text showing it, described by the
// label that explains it (its buddy).
#pragma once

#include <QFont>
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

  // The area inside the bevels where the caption is drawn.
  QRect CaptionRect() const;
  // The panel's font, condensed just enough for the caption to fit the
  // caption's area when the font standing in for the program's is wider.
  QFont CaptionFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  Bevel outer_ = Bevel::Raised;
  Bevel inner_ = Bevel::None;
};

}  // namespace mozaikan
