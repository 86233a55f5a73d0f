// A page of the window's notebook, named after its page ("Main", "Picture",
// ...). It adds itself to the notebook, builds its controls from its table
// and has Tab visit them in reading order; the page class then finds the
// controls it works on by their object names, connects them to its handlers,
// and keeps them and its own state.
#pragma once

#include <QWidget>
#include <functional>

#include "widgets/control_table.h"
#include "widgets/page_context.h"

class QStackedWidget;

namespace mozaikan {

class WindowPage : public QWidget {
  Q_OBJECT

 public:
  // The table the page's controls were built from.
  const ControlTable& Controls() const { return controls_; }

 protected:
  WindowPage(QStackedWidget* notebook, const char* name, const PageContext& shared,
             ControlTable controls);

  // The page's control of that object name and kind; a missing one is a
  // fault of the page's table and stops the program.
  template <class W>
  W* Find(const char* name) const {
    W* control = findChild<W*>(QLatin1String(name));
    if (!control) NoSuchControl(name);
    return control;
  }

  // A slot that runs the handler as one event of the user.
  std::function<void()> AsUserEvent(std::function<void()> handler) const;
  // Runs the handler as one event of the user when the button is clicked.
  void OnClick(const char* button, std::function<void()> handler);

  const PageContext& shared_;

 private:
  [[noreturn]] static void NoSuchControl(const char* name);

  ControlTable controls_;
};

}  // namespace mozaikan
