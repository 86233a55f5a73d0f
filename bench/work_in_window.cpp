// The Work command in the window (offscreen), timed: work_in_window PICTURE
// BLOCK [preview] [shape] (shape: 形で選ぶ checked). Run in a folder holding the glyph table
// MSG.dll. Prints the time of the Work command alone, per pixel, and the process's peak memory;
// with "preview", the picture's art is shown (文字で表示) before Work, and the
// time from choosing the picture to its art on the screen is printed too.
// Also printed: the longest time the progress dialog's bar rested at one
// value while Work ran (0 when the dialog never showed; a busy indicator,
// shown while the length of a step is unknown, moves by itself).
// The window's remembered options are those of a first run.
#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/gui/main_window.h"
#include "base/cp932.h"
#include "convert/gui/conversion_page.h"
#include "picture/source_picture.h"
#include "widgets/byte_edit.h"
#include "widgets/latest_work.h"
#include "widgets/message_boxes.h"
#include "widgets/spin_edit.h"

using namespace mozaikan;

int main(int argc, char** argv) {
  bool preview = false, shape = false;
  for (int i = 3; i < argc; ++i) {
    preview = preview || std::string(argv[i]) == "preview";
    shape = shape || std::string(argv[i]) == "shape";
  }
  if (argc < 3 || argc - 3 != int(preview) + int(shape)) {
    std::fprintf(stderr, "usage: work_in_window PICTURE BLOCK [preview] [shape]\n");
    return 2;
  }
  QApplication app(argc, argv);
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  bool failed = false;
  MessageBoxes::SetHandler([&](MessageBoxes::Kind kind, const QString&, const QString& text) {
    if (kind == MessageBoxes::Kind::Error) {
      std::fprintf(stderr, "%s\n", text.toUtf8().constData());
      failed = true;
    }
    return true;
  });
  TForm1 form;
  form.show();
  auto* name = form.findChild<ByteEdit*>("Edit2");
  auto* block = form.findChild<SpinEdit*>("SpinEdit2");
  auto* page = form.findChild<ConversionPage*>("Main");
  form.RunUserEvent([&] { block->SetValue(std::atoi(argv[2])); });
  if (shape) form.findChild<QCheckBox*>("CheckBox1")->click();
  if (preview) form.findChild<QCheckBox*>("CheckBox3")->click();
  // Choosing the picture loads it, as the list does; the Work command then
  // loads it again, converts, signs and saves.
  QElapsedTimer clock;
  clock.start();
  form.RunUserEvent([&] { name->SetText(Cp932FromUtf8(argv[1])); });
  const qint64 chooseMs = clock.restart();
  if (preview) {
    while (!page->Preview().Work().Idle())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form.findChild<QWidget*>("Image4")->repaint();
    std::printf("preview_ms %lld\n", static_cast<long long>(clock.restart()));
  }
  // Watches the progress dialog every 20 ms while Work runs.
  QElapsedTimer sinceMove;
  int lastValue = -1;
  qint64 longestRest = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QProgressDialog*>(top);
      if (!dialog || !dialog->isVisible()) continue;
      // A bar of no maximum shows a moving busy indicator: never at rest.
      const int value = dialog->maximum() != 0 ? dialog->value() : lastValue == -2 ? -3 : -2;
      if (value != lastValue || !sinceMove.isValid()) {
        lastValue = value;
        sinceMove.start();
      }
      longestRest = std::max(longestRest, sinceMove.elapsed());
    }
  });
  watch.start(20);
  form.RunUserEvent([&] { page->Button2Click(); });
  const qint64 workMs = clock.elapsed();
  watch.stop();
  if (failed) return 1;

  const double pixels = double(form.Picture().Width) * form.Picture().Height;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "choose_ms %lld\nwork_ms %lld\nwork_ns_per_pixel %.2f\npeak_rss_mb %.0f\nlongest_rest_ms "
      "%lld\n",
      static_cast<long long>(chooseMs), static_cast<long long>(workMs), workMs * 1e6 / pixels,
      usage.ru_maxrss / 1024.0, static_cast<long long>(longestRest));
  return 0;
}
