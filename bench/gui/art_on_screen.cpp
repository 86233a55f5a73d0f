// The art shown while choosing (文字で表示) in the real window, timed to the
// screen: art_on_screen PICTURE [shape] BLOCK... (shape: 形で選ぶ checked).
// Run in a folder holding the glyph table MSG.dll, under a display (a
// virtual X server will do). For each block size, the window first shows
// the art of the next block size (untimed); then the block size is typed,
// and printed are the times from that change to the first paint of the new
// art's lines (first_ms; its lines made so far) and to the paint of the
// whole new art (whole_ms). The window's remembered options are those of a
// first run.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/gui/main_window.h"
#include "base/cp932.h"
#include "convert/gui/conversion_page.h"
#include "output/gui/art_view.h"
#include "widgets/byte_edit.h"
#include "widgets/latest_work.h"
#include "widgets/message_boxes.h"
#include "widgets/spin_edit.h"

using namespace mozaikan;

namespace {

// Notes when the view's viewport is painted, and what it showed.
class PaintWatch : public QObject {
 public:
  PaintWatch(ArtView& view, const LatestWork& work) : view_(view), work_(work) {
    view.viewport()->installEventFilter(this);
  }
  // From now, the first paints of new art's lines and of the whole art.
  void Restart() {
    clock_.start();
    ++generation_;
    firstMs_ = wholeMs_ = -1;
    before_ = view_.Art();
  }
  qint64 FirstMs() const { return firstMs_; }
  qint64 WholeMs() const { return wholeMs_; }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == view_.viewport() && event->type() == QEvent::Paint && clock_.isValid()) {
      const bool lines = view_.Growing() && view_.GrowingMade() > 0;
      const bool whole = work_.Idle() && !view_.Stale() && view_.Art() && view_.Art() != before_;
      // Timed once the paint is done, unless timing started anew meanwhile.
      QMetaObject::invokeMethod(
          this,
          [this, lines, whole, generation = generation_] {
            if (generation != generation_) return;
            if ((lines || whole) && firstMs_ < 0) firstMs_ = clock_.elapsed();
            if (whole && wholeMs_ < 0) wholeMs_ = clock_.elapsed();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  ArtView& view_;
  const LatestWork& work_;
  QElapsedTimer clock_;
  const ShownArt* before_ = nullptr;
  int generation_ = 0;
  qint64 firstMs_ = -1;
  qint64 wholeMs_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> blocks;
  bool shape = false;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "shape")
      shape = true;
    else if (std::atoi(argv[i]) > 0)
      blocks.push_back(std::atoi(argv[i]));
  }
  if (argc < 3 || blocks.empty()) {
    std::fprintf(stderr, "usage: art_on_screen PICTURE [shape] BLOCK...\n");
    return 2;
  }
  QApplication app(argc, argv);
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  MessageBoxes::SetHandler([](MessageBoxes::Kind, const QString&, const QString& text) {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return true;
  });
  TForm1 form;
  form.resize(1000, 700);
  form.show();
  auto* page = form.findChild<ConversionPage*>("Main");
  auto* block = form.findChild<SpinEdit*>("SpinEdit2");
  const LatestWork& work = page->Preview().Work();
  const auto settle = [&] {
    while (!work.Idle()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
  };
  if (shape) form.findChild<QCheckBox*>("CheckBox1")->click();
  form.findChild<QCheckBox*>("CheckBox3")->click();
  form.RunUserEvent([&] { block->SetValue(blocks.front() + 1); });
  form.RunUserEvent([&] { form.findChild<ByteEdit*>("Edit2")->SetText(Cp932FromUtf8(argv[1])); });
  settle();
  // The view of page Ascii変換 (page 設定 has one too).
  PaintWatch watch(*form.findChild<QWidget*>("Image4")->findChild<ArtView*>(), work);
  for (const int n : blocks) {
    form.RunUserEvent([&] { block->SetValue(n + 1); });
    settle();
    watch.Restart();
    form.RunUserEvent([&] { block->SetValue(n); });
    while (watch.WholeMs() < 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("block %d first_ms %lld whole_ms %lld\n", n,
                static_cast<long long>(watch.FirstMs()), static_cast<long long>(watch.WholeMs()));
    std::fflush(stdout);
  }
  return 0;
}
