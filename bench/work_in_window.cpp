// The Work command in the window (offscreen), timed: work_in_window PICTURE
// BLOCK. Run in a folder holding the glyph table MSG.dll. Prints the time of
// the Work command alone, per pixel, and the process's peak memory.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "app/gui/main_window.h"
#include "base/cp932.h"
#include "base/gui/byte_edit.h"
#include "base/gui/message_boxes.h"
#include "base/gui/spin_edit.h"
#include "convert/gui/conversion_page.h"
#include "convert/source_picture.h"

using namespace mozaikan;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: work_in_window PICTURE BLOCK\n");
    return 2;
  }
  QApplication app(argc, argv);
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
  form.RunUserEvent([&] { block->SetValue(std::atoi(argv[2])); });
  // Choosing the picture loads it, as the list does; the Work command then
  // loads it again, converts, signs and saves.
  QElapsedTimer clock;
  clock.start();
  form.RunUserEvent([&] { name->SetText(Cp932FromUtf8(argv[1])); });
  const qint64 chooseMs = clock.restart();
  auto* page = form.findChild<ConversionPage*>("Main");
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
