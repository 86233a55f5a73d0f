// The art previewed on page Ascii変換 (文字で表示): it follows every change it
// depends on, Work saves the very art shown, nothing runs while it is off,
// typed digits queue at most one computation, and what cannot be drawn is
// said in its place.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>

#include "art/text_pane.h"
#include "convert/gui/conversion_page.h"
#include "gui_support.h"
#include "named_art.h"
#include "output/art_image.h"
#include "output/gui/art_view.h"
#include "table/glyph_random.h"
#include "widgets/byte_edit.h"
#include "widgets/file_list_box.h"
#include "widgets/image_view.h"
#include "widgets/latest_work.h"
#include "widgets/spin_edit.h"

using namespace mozaikan;
using namespace mozaikan::test;

namespace {

struct Window : ShownWindow {
  ConversionPage* page = Control<ConversionPage>(&form, "Main");
  ImageView* art = Control<ImageView>(&form, "Image4");
  ArtView* view = art->findChild<ArtView*>();
  const LatestWork& Work() const { return page->Preview().Work(); }
  const ShownArt* Shown() const { return page->Preview().Shown(); }
  // What the art shown is: its text, ground and colours.
  std::string ShownLook() const {
    const ShownArt* shown = Shown();
    if (!shown) return {};
    std::string look = shown->pane.Text();
    look += shown->ground == Background::Dark ? "/dark" : "/light";
    for (const int32_t colour :
         shown->Look().colours ? shown->colours.colours : std::vector<int32_t>())
      look += "/" + std::to_string(colour);
    return look;
  }
  // Work by Alt+W, which leaves the focus (and a typed block size) as it is;
  // the button is pressed a moment later.
  bool AltW(const char* saved) {
    QTest::keyClick(&form, Qt::Key_W, Qt::AltModifier);
    return QTest::qWaitFor([saved] { return QFile::exists(QString::fromUtf8(saved)); });
  }
  void ShowArt() { operator[]<QCheckBox>("CheckBox3")->click(); }
  // Chooses a value of an option on page 設定, as a user does.
  void Option(const QString& option, const QString& value) {
    operator[]<QTabBar>("TabSet1")->setCurrentIndex(4);
    if (auto* combo = form.findChild<QComboBox*>(option)) {
      combo->setCurrentIndex(combo->findData(value));
    } else {
      auto* edit = operator[]<ByteEdit>(qPrintable(option));
      edit->SetText(QStringToCp932(value));
      Q_EMIT edit->editingFinished();
    }
    operator[]<QTabBar>("TabSet1")->setCurrentIndex(0);
  }
  // What 画像化 on page 画像 draws of the pane, and of the art shown.
  QImage DrawnShown() const { return RenderCharacterArt(Shown()->pane, nullptr, Shown()->Look()); }
  QImage Drawn() {
    operator[]<QTabBar>("TabSet1")->setCurrentIndex(2);
    Click("Button9");
    const QImage drawn = operator[]<ImageView>("Image3")->Picture();
    operator[]<QTabBar>("TabSet1")->setCurrentIndex(0);
    return drawn;
  }
  // Waits until the art last asked for is shown.
  bool Settled() {
    return QTest::qWaitFor([this] { return Work().Idle(); }, 20000);
  }
};

// A picture with tones across and down, so that blocks differ.
void WritePicture(const std::string& path, int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int g = (x * 255 / width + y * 255 / height) / 2;
      image.setPixel(x, y, qRgb(g, (g * 3) % 256, 255 - g));
    }
  image.save(QString::fromStdString(path), "BMP");
}

enum class Change { None, Block, MethodBox, Option, Picture };

}  // namespace

Q_DECLARE_METATYPE(Change)

class WindowPreviewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Whatever changed last, the art shown is the one Work then saves, the
  // tone method's chance included (the table has three candidates a cell),
  // and 画像化 then draws the very picture shown, on its ground and in its
  // colours. Each option of page 設定 is one row.
  void shownArtIsWhatWorkSaves_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("byShape");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::newRow("picture chosen") << Change::None << false << ""
                                    << "";
    QTest::newRow("block size typed") << Change::Block << false << ""
                                      << "";
    QTest::newRow("check box 形で選ぶ") << Change::MethodBox << false << ""
                                        << "";
    QTest::newRow("another picture") << Change::Picture << false << ""
                                     << "";
    QTest::newRow("--method") << Change::Option << false << "method"
                              << "true";
    QTest::newRow("--tone") << Change::Option << false << "tone"
                            << "auto";
    QTest::newRow("--effort") << Change::Option << true << "effort"
                              << "2";
    QTest::newRow("--background") << Change::Option << false << "background"
                                  << "dark";
    QTest::newRow("--colour") << Change::Option << false << "colour"
                              << "true";
    QTest::newRow("--table") << Change::Option << false << "table"
                             << "other.dll";
  }
  void shownArtIsWhatWorkSaves() {
    QFETCH(Change, change);
    QFETCH(bool, byShape);
    QFETCH(QString, option);
    QFETCH(QString, value);
    FreshSettings settings;
    WorkingDirWithTable dir;
    WriteFile(dir / "MSG.dll", ChanceTable());
    WriteFile(dir / "other.dll", SmallTable());
    WritePicture(dir / "cat.bmp", 96, 64);
    WritePicture(dir / "dog.bmp", 64, 96);
    BoxRecorder boxes;
    Window w;
    w.ShowArt();
    QVERIFY(w.art->isVisible());
    QVERIFY(!w.operator[]<QWidget>("ScrollBox1")->isVisible());
    if (byShape) w.operator[]<QCheckBox>("CheckBox1")->click();
    w.TypeBlock("4");
    w.Choose("cat.bmp");
    QVERIFY(w.Settled());
    const std::string before = w.ShownLook();
    QVERIFY(!before.empty());
    switch (change) {
      case Change::None:
        break;
      case Change::Block:
        w.TypeBlock("6");
        break;
      case Change::MethodBox:
        w.operator[]<QCheckBox>("CheckBox1")->click();
        break;
      case Change::Option:
        w.Option(option, value);
        break;
      case Change::Picture:
        w.Choose("dog.bmp");
        break;
    }
    QVERIFY(w.Settled());
    QCOMPARE(w.ShownLook() != before, change != Change::None);
    const char* saved = change == Change::Picture ? "dog.txt" : "cat.txt";
    QVERIFY(w.AltW(saved));
    QCOMPARE(ReadFile(dir / saved), w.form.Pane().Text());
    QCOMPARE(w.Shown()->pane.Text(), w.form.Pane().Text());
    QCOMPARE(w.Drawn(), w.DrawnShown());
    QVERIFY(boxes.boxes.empty());
  }

  // While the art is not shown nothing is computed, however the picture and
  // the block size change; hiding it lets go of the picture drawn.
  void nothingRunsWhileOff() {
    FreshSettings settings;
    WorkingDirWithTable dir;
    WritePicture(dir / "cat.bmp", 96, 64);
    Window w;
    w.Choose("cat.bmp");
    w.TypeBlock("5");
    QTest::qWait(50);
    QCOMPARE(w.Work().Started(), 0);
    QVERIFY(!w.art->isVisible());
    w.ShowArt();
    QVERIFY(w.Settled());
    QCOMPARE(w.Work().Started(), 1);
    w.ShowArt();
    QVERIFY(!w.Shown());
    QVERIFY(w.operator[]<QWidget>("ScrollBox1")->isVisible());
    w.TypeBlock("6");
    QCOMPARE(w.Work().Started(), 1);
  }

  // Digits typed one after the other start at most two computations (the
  // first digit's, stopped, and the last one's): the ones between never run.
  void typedDigitsQueueOne() {
    FreshSettings settings;
    WorkingDirWithTable dir;
    WritePicture(dir / "cat.bmp", 600, 400);
    Window w;
    w.ShowArt();
    w.Choose("cat.bmp");
    QVERIFY(w.Settled());
    const int before = w.Work().Started();
    w.TypeBlock("123");
    QVERIFY(w.Settled());
    QCOMPARE(w.Work().Started() - before, 2);
    QVERIFY(w.AltW("cat.txt"));
    QCOMPARE(ReadFile(dir / "cat.txt"), w.Shown()->pane.Text());
  }

  // The choice is remembered from one run to the next.
  void choiceRemembered() {
    FreshSettings settings;
    WorkingDirWithTable dir;
    {
      Window w;
      w.ShowArt();
    }
    Window w;
    QVERIFY(w.operator[]<QCheckBox>("CheckBox3")->isChecked());
    QVERIFY(w.art->isVisible());
  }

  // What cannot be drawn is said in the art's place; Work says the same.
  void notes_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("note");
    QTest::newRow("no picture yet") << ""
                                    << "" << Q("画像を選ぶと、その文字絵をここに描きます");
    QTest::newRow("a picture that is no raster")
        << "photo.big.jpg"
        << "" << Q("ビットマップを持っている時のみイメージの変更が可能です");
    QTest::newRow("a table file that is missing")
        << "cat.bmp"
        << "missing.dll" << Q("ファイル missing.dll は開けません");
  }
  void notes() {
    QFETCH(QString, picture);
    QFETCH(QString, table);
    QFETCH(QString, note);
    FreshSettings settings;
    WorkingDirWithTable dir;
    WritePicture(dir / "cat.bmp", 32, 32);
    QImage(8, 8, QImage::Format_RGB888).save(QString::fromStdString(dir / "photo.big.jpg"), "JPG");
    BoxRecorder boxes;
    Window w;
    w.ShowArt();
    if (!table.isEmpty()) {
      auto* edit = w.operator[]<ByteEdit>("table");
      edit->SetText(QStringToCp932(table));
      Q_EMIT edit->editingFinished();
    }
    if (!picture.isEmpty()) w.Choose(qPrintable(picture));
    QVERIFY(w.Settled());
    QCOMPARE(w.view->Note(), note);
    QVERIFY(!w.Shown());
    if (picture.isEmpty()) return;
    boxes.boxes.clear();
    QTest::keyClick(&w.form, Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(boxes.Texts(), QStringList{note});
    QVERIFY(!QFile::exists(QStringLiteral("cat.txt")));
  }

  // Work converts the picture it shows when its file is unchanged, and the
  // file's new content when it has changed since it was chosen.
  void workReloadsAChangedPicture() {
    FreshSettings settings;
    WorkingDirWithTable dir;
    WritePicture(dir / "cat.bmp", 40, 30);
    Window w;
    w.TypeBlock("2");
    w.Choose("cat.bmp");
    WriteGradientBmp(dir / "cat.bmp", 30, 40);
    w.Click("Button2");
    QCOMPARE(w.operator[]<ImageView>("Image1")->size(), QSize(30, 40));
    TextPane expected;
    GlyphRandom random(1);
    test::ArtOfStreamed(Sj("cat.bmp"), test::RequestOf(w.form.Table(), 2), random, expected);
    QCOMPARE(ReadFile(dir / "cat.txt"), expected.Text());
  }
};

QTEST_MAIN(WindowPreviewTest)
#include "window_preview_test.moc"
