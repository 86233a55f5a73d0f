// The Work command in the window (offscreen), timed: work_in_window PICTURE
// BLOCK [preview]. Run in a folder holding the glyph table MSG.dll. Prints the
// time of the Work command alone, per pixel, and the process's peak memory;
// with "preview", the picture's art is shown (文字で表示) before Work, and the
// time from choosing the picture to its art on the screen is printed too.
// The window's remembered options are those of a first run.
#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/gui/main_window.h"
#include "base/cp932.h"
#include "base/gui/byte_edit.h"
#include "base/gui/latest_work.h"
#include "base/gui/message_boxes.h"
#include "base/gui/spin_edit.h"
#include "convert/gui/conversion_page.h"
#include "picture/source_picture.h"

using namespace mozaikan;

int main(int argc, char** argv) {
  const bool preview = argc == 4 && std::string(argv[3]) == "preview";
  if (argc != 3 && !preview) {
    std::fprintf(stderr, "usage: work_in_window PICTURE BLOCK [preview]\n");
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
  form.RunUserEvent([&] { page->Button2Click(); });
  const qint64 workMs = clock.elapsed();
  if (failed) return 1;

  const double pixels = double(form.Picture().Width) * form.Picture().Height;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("choose_ms %lld\nwork_ms %lld\nwork_ns_per_pixel %.2f\npeak_rss_mb %.0f\n",
              static_cast<long long>(chooseMs), static_cast<long long>(workMs),
              workMs * 1e6 / pixels, usage.ru_maxrss / 1024.0);
  return 0;
}
