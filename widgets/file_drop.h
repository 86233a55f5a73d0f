// Takes the files dropped anywhere on a window, also on its controls that
// take dropped text of their own (edit fields, the text pane): a drag that
// carries one local file the window wants is the window's; any other drag
// goes to the control as before.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace mozaikan {

class FileDrop : public QObject {
  Q_OBJECT

 public:
  // wants(path) says whether a drop of that file would be taken; take(path)
  // is the drop itself.
  FileDrop(QWidget* window, std::function<bool(const std::string&)> wants,
           std::function<void(const std::string&)> take);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(const std::string&)> wants_;
  std::function<void(const std::string&)> take_;
};

}  // namespace mozaikan
