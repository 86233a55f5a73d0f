// The art previewed on page Ascii変換 (文字で表示), with the default glyph
// table: from the last change of the block size to the art of a photo on the
// screen, by tone and by shape, for a 1920 x 1080 and a 4000 x 3000 JPEG at
// block 8. Each iteration first goes to block 9 and waits (untimed), then
// types 8 and waits until the art is shown and painted. Runs offscreen by
// default; under a real display with QT_QPA_PLATFORM=xcb.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/gui/main_window.h"
#include "base/cp932.h"
#include "convert/gui/conversion_page.h"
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
  PreviewWindow(int width, int height, bool byShape) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath("config"));
    std::ifstream in(std::string(MOZAIKAN_SOURCE_DIR) + "/data/MSG.dll", std::ios::binary);
    std::ostringstream table;
    table << in.rdbuf();
    std::ofstream(dir_.filePath("MSG.dll").toStdString(), std::ios::binary) << table.str();
    Photo(width, height).save(dir_.filePath("photo.jpg"), "JPEG", 90);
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
        [this] { form_->findChild<ByteEdit*>("Edit2")->SetText(Cp932FromUtf8("photo.jpg")); });
    AwaitArt();
  }
  ~PreviewWindow() {
    form_.reset();
    MessageBoxes::SetHandler(nullptr);
    QDir::setCurrent(old_);
  }

  void SetBlock(const char* text) {
    form_->RunUserEvent(
        [&] { form_->findChild<SpinEdit*>("SpinEdit2")->SetText(QLatin1String(text)); });
  }
  // Until the art last asked for is shown, then painted.
  void AwaitArt() {
    const LatestWork& work = form_->findChild<ConversionPage*>("Main")->Preview().Work();
    while (!work.Idle()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form_->findChild<ImageView*>("Image4")->repaint();
  }

 private:
  QTemporaryDir dir_;
  QString old_;
  std::unique_ptr<TForm1> form_;
};

void BM_PreviewAtBlock8(benchmark::State& state) {
  PreviewWindow window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                       state.range(2) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    window.SetBlock("9");
    window.AwaitArt();
    state.ResumeTiming();
    window.SetBlock("8");
    window.AwaitArt();
  }
}
BENCHMARK(BM_PreviewAtBlock8)
    ->ArgNames({"width", "height", "byShape"})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({4000, 3000, 0})
    ->Args({4000, 3000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace mozaikan
