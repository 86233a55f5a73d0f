// Page 画像's check box カラー: art a Work made from a picture in this run is
// drawn, and saved, in its cells' colours; any other text greys the box out
// and draws in black; the choice is remembered.
#include <QCheckBox>
#include <QImageReader>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>

#include "gui_support.h"
#include "widgets/file_list_box.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/spin_edit.h"

using namespace mozaikan;
using namespace mozaikan::test;

namespace {

struct Window : ShownWindow {
  void Work(const char* picture, const char* block) {
    TypeBlock(block);
    Choose(picture);
    Click("Button2");
  }
  QCheckBox* Colour() { return operator[]<QCheckBox>("CheckBox2"); }
  QImage Rendered() {
    Click("Button9");
    return operator[]<ImageView>("Image3")->Picture().convertToFormat(QImage::Format_RGB32);
  }
};

// Red on the left half, blue on the right, a dark band across the middle so
// that the art has ink in both colours.
void WriteRedBlueBmp(const std::string& path) {
  QImage image(40, 24, QImage::Format_RGB888);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) {
      const int v = y >= 8 && y < 16 ? 110 : 200;
      image.setPixel(x, y, x < 20 ? qRgb(v, 0, 0) : qRgb(0, 0, v));
    }
  image.save(QString::fromStdString(path), "BMP");
}

// How many pixels lean clearly to red, and to blue.
std::pair<int, int> RedAndBlue(const QImage& image) {
  int red = 0, blue = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      red += qRed(p) > qBlue(p) + 60 && qRed(p) > qGreen(p) + 60;
      blue += qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60;
    }
  return {red, blue};
}

}  // namespace

class WindowColourTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    config_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_->path());
  }

  // Greyed before any Work; after Work it can be checked, the art is drawn
  // red on the left and blue on the right, and 保存 writes that picture.
  // Unchecked, the same art is drawn in black. The choice is remembered.
  void workedArtIsDrawnAndSavedInColour() {
    WorkingDirWithTable dir;
    WriteRedBlueBmp(dir / "cat.bmp");
    BoxRecorder boxes;
    {
      Window w;
      w.Tab(2);
      QCOMPARE(w.Colour()->text(), QStringLiteral("カラー"));
      QVERIFY(!w.Colour()->isEnabled());
      QVERIFY(!w.Colour()->isChecked());
      for (const char* other : {"Button9", "Button12", "Button10"})
        QVERIFY2(!w.Colour()->geometry().intersects(w.operator[]<QWidget>(other)->geometry()),
                 other);
      // Nor over the caption "Panel7" in the bar's centre, at any width.
      auto* bar = w.operator[]<Panel>("Panel7");
      for (const int width : {570, 700, 900, 1400}) {
        w.form.resize(width, w.form.height());
        QTRY_COMPARE(bar->width(), width);
        const QFontMetrics metrics(bar->CaptionFont());
        const QRect caption = QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignCenter, metrics.size(0, bar->Caption()), bar->CaptionRect());
        QVERIFY2(!w.Colour()->geometry().intersects(caption), qPrintable(QString::number(width)));
        QVERIFY(bar->rect().contains(w.Colour()->geometry()));
      }
      w.form.resize(570, w.form.height());
      w.Tab(0);
      w.Work("cat.bmp", "4");
      w.Tab(2);
      QVERIFY(w.Colour()->isEnabled());
      const auto [redInBlack, blueInBlack] = RedAndBlue(w.Rendered());
      QCOMPARE(redInBlack + blueInBlack, 0);
      w.Colour()->click();
      const QImage coloured = w.Rendered();
      const auto [red, blue] = RedAndBlue(coloured);
      QVERIFY(red > 1000 && blue > 1000);
      const auto [leftRed, leftBlue] = RedAndBlue(coloured.copy(0, 0, 640, 960));
      QVERIFY(leftRed > 1000 && leftBlue == 0);
      w.Click("Button10");
      QImage saved;
      QVERIFY(saved.load(QString::fromStdString(dir / "P_cat.Jpg"), "JPEG"));
      QVERIFY(RedAndBlue(saved).first > 1000);
    }
    QVERIFY(QSettings(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"))
                .value(QStringLiteral("picture/colour"))
                .toBool());
    Window w;
    QVERIFY(w.Colour()->isChecked());
    QVERIFY(boxes.boxes.empty());
  }

  // Text that is not the art of this run's Work (here a text file opened on
  // page 文字データ) greys the box out and is drawn in black, checked or not.
  void otherTextIsDrawnInBlack() {
    WorkingDirWithTable dir;
    WriteRedBlueBmp(dir / "cat.bmp");
    WriteFile(dir / "note.txt", Sj("問問問\r\n問問問"));
    BoxRecorder boxes;
    Window w;
    w.Work("cat.bmp", "4");
    w.Tab(2);
    w.Colour()->click();
    QVERIFY(w.Colour()->isChecked());
    w.Tab(1);
    w.Choose("FileListBox2", "note.txt");
    w.Tab(2);
    QVERIFY(!w.Colour()->isEnabled());
    const auto [red, blue] = RedAndBlue(w.Rendered());
    QCOMPARE(red + blue, 0);
    QVERIFY(boxes.boxes.empty());
  }

 private:
  std::unique_ptr<QTemporaryDir> config_;
};

QTEST_MAIN(WindowColourTest)
#include "window_colour_test.moc"
