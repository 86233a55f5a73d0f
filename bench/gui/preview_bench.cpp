// The art previewed on page Ascii変換 (文字で表示), with the default glyph
// table: from the last change of the block size to the art of a photo on the
// screen, by tone and by shape, for a 1920 x 1080 JPEG at block 8 and a
// 4000 x 3000 JPEG at blocks 1, 2, 4, 8 and 16. Each iteration first goes to
// the next block size and waits (untimed), then types the block measured and
// waits until the art is shown and painted; the counter first_ms is the
// time until its first lines made were painted (or the whole art, when it
// came first). Runs offscreen by default; under a real display with
// QT_QPA_PLATFORM=xcb (bench/gui/art_on_screen.cpp times the paints of the
// real window).
//
// BM_ShownArtLikeness: how alike the art shown (the view as the screen shows
// it, fitted into a 1000 x 700 window) looks to a 512 x 512 photo at blocks
// 1, 2 and 8, by `mozaikan-cli score --lines 64` (the screenshot seen on the
// grid of block 8, from afar: fit, structural similarity after a linear fit
// of the tones; corr, the correlation of the cells' tones). The photos are
// the built-in photo-like picture and the PNG files named, separated by
// spaces, in MOZAIKAN_LIKENESS_PHOTOS (skimage's camera and astronaut, say).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/gui/main_window.h"
#include "base/cp932.h"
#include "convert/gui/conversion_page.h"
#include "output/gui/art_view.h"
#include "picture/raster.h"
#include "score/art_score.h"
#include "widgets/byte_edit.h"
#include "widgets/image_view.h"
#include "widgets/latest_work.h"
#include "widgets/message_boxes.h"
#include "widgets/spin_edit.h"

namespace mozaikan {
namespace {

// A photo-like picture: smooth gradients, rings and sharp edges.
QImage Photo(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < width; ++x) {
      const double r = std::hypot(x - width / 2.0, y - height / 2.0) / 40.0;
      const int ring = static_cast<int>(127 + 127 * std::sin(r));
      const bool edge = (x / (width / 8) + y / (height / 6)) % 2 == 0;
      line[3 * x] = static_cast<uchar>(x * 255 / width);
      line[3 * x + 1] = static_cast<uchar>(edge ? ring : 255 - ring);
      line[3 * x + 2] = static_cast<uchar>(y * 255 / height);
    }
  }
  return image;
}

// A working folder with the default table and the photo, its own settings,
// and the window showing the photo's art.
class PreviewWindow {
 public:
  PreviewWindow(int width, int height, bool byShape)
      : PreviewWindow(Photo(width, height), "photo.jpg", byShape) {}
  PreviewWindow(const QImage& photo, const char* name, bool byShape) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath("config"));
    std::ifstream in(std::string(MOZAIKAN_SOURCE_DIR) + "/data/MSG.dll", std::ios::binary);
    std::ostringstream table;
    table << in.rdbuf();
    std::ofstream(dir_.filePath("MSG.dll").toStdString(), std::ios::binary) << table.str();
    photo.save(dir_.filePath(QLatin1String(name)), nullptr, 90);
    old_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    MessageBoxes::SetHandler(
        [](MessageBoxes::Kind, const QString&, const QString&) { return true; });
    form_ = std::make_unique<TForm1>();
    form_->resize(1000, 700);
    form_->show();
    auto* method = form_->findChild<QComboBox*>("method");
    method->setCurrentIndex(method->findData(QLatin1String(byShape ? "true" : "false")));
    form_->findChild<QCheckBox*>("CheckBox3")->click();
    SetBlock("8");
    form_->RunUserEvent(
        [this, name] { form_->findChild<ByteEdit*>("Edit2")->SetText(Cp932FromUtf8(name)); });
    AwaitArt();
  }
  ~PreviewWindow() {
    form_.reset();
    MessageBoxes::SetHandler(nullptr);
    QDir::setCurrent(old_);
  }

  // The view of page Ascii変換 (page 設定 has one too).
  ArtView& View() { return *form_->findChild<QWidget*>("Image4")->findChild<ArtView*>(); }
  const ShownArt& Shown() { return *form_->findChild<ConversionPage*>("Main")->Preview().Shown(); }
  void Resize(QSize size) {
    form_->resize(size);
    QCoreApplication::processEvents();
  }
  void SetBlock(const char* text) {
    form_->RunUserEvent(
        [&] { form_->findChild<SpinEdit*>("SpinEdit2")->SetText(QLatin1String(text)); });
  }
  // Until the first lines of the art last asked for are shown (or the whole
  // art), then painted.
  void AwaitFirstLines() {
    const LatestWork& work = form_->findChild<ConversionPage*>("Main")->Preview().Work();
    ArtView& view = View();
    while (!work.Idle() && view.GrowingMade() == 0)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    view.viewport()->repaint();
  }
  // Until the art last asked for is shown, then painted.
  void AwaitArt() {
    const LatestWork& work = form_->findChild<ConversionPage*>("Main")->Preview().Work();
    while (!work.Idle()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    View().viewport()->repaint();
  }

 private:
  QTemporaryDir dir_;
  QString old_;
  std::unique_ptr<TForm1> form_;
};

void BM_PreviewAtBlock(benchmark::State& state) {
  PreviewWindow window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                       state.range(2) != 0);
  const std::string block = std::to_string(state.range(3));
  const std::string other = std::to_string(state.range(3) + 1);
  double firstMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.SetBlock(other.c_str());
    window.AwaitArt();
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    window.SetBlock(block.c_str());
    window.AwaitFirstLines();
    firstMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window.AwaitArt();
  }
  state.counters["first_ms"] = benchmark::Counter(firstMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PreviewAtBlock)
    ->ArgNames({"width", "height", "byShape", "block"})
    ->Args({1920, 1080, 0, 8})
    ->Args({1920, 1080, 1, 8})
    ->ArgsProduct({{4000}, {3000}, {0, 1}, {1, 2, 4, 8, 16}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ShownArtLikeness(benchmark::State& state) {
  std::vector<std::pair<std::string, QImage>> photos{{"photo", Photo(512, 512)}};
  const QStringList named =
      QString::fromLocal8Bit(qgetenv("MOZAIKAN_LIKENESS_PHOTOS")).split(' ', Qt::SkipEmptyParts);
  for (const QString& file : named)
    photos.emplace_back(QFileInfo(file).completeBaseName().toStdString(),
                        QImage(file).convertToFormat(QImage::Format_RGB888));
  for (auto _ : state) {
    for (const auto& [name, photo] : photos) {
      PreviewWindow window(photo, "photo.png", false);
      window.Resize({1000, 700});
      for (const int block : {1, 2, 8}) {
        window.SetBlock(std::to_string(block).c_str());
        window.AwaitArt();
        ArtView& view = window.View();
        const QImage shot = view.viewport()->grab().toImage().copy(view.ArtRect());
        const ArtScore score = ScoreShot(Raster(photo), Raster(shot), 64, ScoreOptions{});
        const std::string key = name + "_block" + std::to_string(block);
        state.counters[key + "_fit"] = score.fit;
        state.counters[key + "_corr"] = score.corr;
      }
    }
  }
}
BENCHMARK(BM_ShownArtLikeness)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace mozaikan
