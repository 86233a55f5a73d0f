// The window on big art, offscreen: start-up with the default glyph table,
// Work on a 1920 x 1080 picture one character per pixel (1,080 lines of
// 3,840 bytes), showing that art on page "文字データ" and scrolling it, and
// rendering it on page "画像".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "app/gui/main_window.h"
#include "widgets/byte_edit.h"
#include "widgets/message_boxes.h"

namespace mozaikan {
namespace {

// A working folder with the default glyph table and a 1920 x 1080 picture,
// the current directory while it lives.
class BigArtFolder {
 public:
  BigArtFolder() {
    std::ifstream in(std::string(MOZAIKAN_SOURCE_DIR) + "/data/MSG.dll", std::ios::binary);
    std::ostringstream table;
    table << in.rdbuf();
    std::ofstream(dir_.filePath("MSG.dll").toStdString(), std::ios::binary) << table.str();
    QImage picture(1920, 1080, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, y, qRgb(x * 255 / 1920, y * 255 / 1080, (x ^ y) & 0xFF));
    picture.save(dir_.filePath("big.bmp"), "BMP");
    old_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    MessageBoxes::SetHandler(
        [](MessageBoxes::Kind, const QString&, const QString&) { return true; });
  }
  ~BigArtFolder() {
    MessageBoxes::SetHandler(nullptr);
    QDir::setCurrent(old_);
  }

 private:
  QTemporaryDir dir_;
  QString old_;
};

template <class W>
W* Control(TForm1& form, const char* name) {
  return form.findChild<W*>(QString::fromLatin1(name));
}

// From building the window (start-up: table, meter, the first lookup) to the
// window shown and painted.
void BM_StartUpWithDefaultTable(benchmark::State& state) {
  BigArtFolder folder;
  for (auto _ : state) {
    TForm1 form;
    form.show();
    QCoreApplication::processEvents();
    state.PauseTiming();
    form.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpWithDefaultTable)->Unit(benchmark::kMillisecond)->Iterations(5);

struct BigArtWindow {
  BigArtFolder folder;
  TForm1 form;
  BigArtWindow() {
    form.show();
    QCoreApplication::processEvents();
    Control<ByteEdit>(form, "Edit2")->setText(QStringLiteral("big.bmp"));  // loads the picture
  }
  void Work() { Control<QPushButton>(form, "Button2")->click(); }
  void Tab(int index) {
    auto* tabs = Control<QTabBar>(form, "TabSet1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  }
};

// Work, one character per pixel: clear, reload, convert, sign, save.
void BM_WorkPerPixel1920x1080(benchmark::State& state) {
  BigArtWindow w;
  for (auto _ : state) {
    w.Work();
    QCoreApplication::processEvents();
  }
  state.counters["lines"] = w.form.Pane().Count();
  state.counters["bytes"] = static_cast<double>(w.form.Pane().Size());
}
BENCHMARK(BM_WorkPerPixel1920x1080)->Unit(benchmark::kMillisecond)->Iterations(3);

// Switching to "文字データ" with that art in the pane: Memo1 shows it.
void BM_ShowBigArtPage(benchmark::State& state) {
  BigArtWindow w;
  w.Work();
  for (auto _ : state) {
    w.Tab(1);
    QCoreApplication::processEvents();
    state.PauseTiming();
    w.Tab(0);
    w.form.Pane().Add("");  // a change, so that the page shows the pane afresh
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowBigArtPage)->Unit(benchmark::kMillisecond)->Iterations(3);

// One scroll step of Memo1 over the big art, painted: a page down and a
// column step right.
void BM_ScrollBigArt(benchmark::State& state) {
  BigArtWindow w;
  w.Work();
  w.Tab(1);
  QCoreApplication::processEvents();
  auto* memo = Control<QPlainTextEdit>(w.form, "Memo1");
  QScrollBar* down = memo->verticalScrollBar();
  QScrollBar* right = memo->horizontalScrollBar();
  int step = 0;
  for (auto _ : state) {
    down->setValue((step * down->pageStep()) % (down->maximum() + 1));
    right->setValue((step * 40) % (right->maximum() + 1));
    memo->viewport()->repaint();
    ++step;
  }
}
BENCHMARK(BM_ScrollBigArt)->Unit(benchmark::kMillisecond)->Iterations(50);

// Rendering the big art on page "画像" (1280 x 960 raster).
void BM_RenderBigArt(benchmark::State& state) {
  BigArtWindow w;
  w.Work();
  w.Tab(2);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    Control<QPushButton>(w.form, "Button9")->click();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_RenderBigArt)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace mozaikan
