// The art view with what a user needs to read it: above it a chooser of its
// size (fitted, or pixels a unit; also Ctrl++, Ctrl+- and Ctrl+0 while the
// pane is shown) and a line that says when the units are shown by their
// tones because they are too small to read, or why there is nothing to show.
#pragma once

#include <QWidget>

class QLabel;

namespace mozaikan {

class ArtView;
class ZoomChooser;

class ArtPane : public QWidget {
  Q_OBJECT

 public:
  // The view's name and description, for assistive technology.
  ArtPane(const QString& name, const QString& description, QWidget* parent = nullptr);

  ArtView& View() { return *view_; }
  const ArtView& View() const { return *view_; }
  ZoomChooser& Zoom() { return *zoom_; }
  // The line above the view.
  QString Status() const;

 private:
  void ShowStatus();

  ArtView* view_;
  ZoomChooser* zoom_;
  QLabel* status_;
};

}  // namespace mozaikan
