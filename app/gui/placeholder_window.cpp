// The window program's start until the main window is built.
#include <QWidget>

namespace mozaikan {
QWidget* CreateMainWindow() {
  auto* window = new QWidget;
  window->setWindowTitle("Mozaikan");
  window->resize(570, 402);
  return window;
}
}  // namespace mozaikan
