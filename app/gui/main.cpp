// The window program. It reads no command line.
#include <QApplication>
#include <QWidget>

namespace mozaikan {
QWidget* CreateMainWindow();
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget* window = mozaikan::CreateMainWindow();
  window->show();
  return app.exec();
}
