// The window program. Apart from --help and --version it reads no command
// line: it builds the main window, which runs the start-up, shows it and runs
// until the window is closed.
#include <QApplication>
#include <QIcon>

#include "app/gui/main_window.h"
#include "app/gui/start_up_guard.h"
#include "base/temporary_files.h"
#include "widgets/app_title.h"
#include "widgets/message_boxes.h"

int main(int argc, char** argv) {
  const int answered = mozaikan::AnswerCommandLine(argc, argv);
  if (answered >= 0) return answered;
  mozaikan::GuardDisplayStart();
  QApplication app(argc, argv);
  mozaikan::DisplayReached();
  // Ended from its terminal or by the session while saving, the window
  // leaves no temporary file beside the one it saved.
  mozaikan::RemoveTemporaryFilesOnSignals();
  Q_INIT_RESOURCE(mozaikan);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mozaikan-128.png")));
  QApplication::setDesktopFileName(QStringLiteral("mozaikan"));
  mozaikan::MessageBoxes::SetTitle(
      mozaikan::ApplicationTitle(QCoreApplication::applicationFilePath()));
  mozaikan::TForm1 form;
  form.show();
  return QApplication::exec();
}
