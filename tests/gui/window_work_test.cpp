// The Work command end to end through the window, then the picture page's
// render, zoom and save, and the print command's question.
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <functional>

#include "art/background.h"
#include "art/signing.h"
#include "convert/gui/picture_view.h"
#include "gui_support.h"
#include "meter/unit_lattices.h"
#include "named_art.h"
#include "widgets/byte_edit.h"
#include "widgets/file_list_box.h"
#include "widgets/image_view.h"
#include "widgets/memo_view.h"
#include "widgets/spin_edit.h"

using namespace mozaikan;
using namespace mozaikan::test;

namespace {

struct Window : ShownWindow {};

std::vector<Bytes> Lines(const Bytes& text) {
  std::vector<Bytes> lines;
  size_t start = 0;
  for (size_t at; (at = text.find("\r\n", start)) != Bytes::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

class WindowWorkTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Work on a 20 x 10 picture, one cell per pixel, writes cat.txt: ten lines
  // of twenty units, white on the left, black on the right, signed at the
  // end; Memo1 shows it. Rendering makes a 1280 x 960 picture, a zoom shows
  // it at half size stretched, and saving writes P_cat.Jpg at full size.
  void workThenRenderZoomAndSave() {
    WorkingDirWithTable dir;
    WriteGradientBmp(dir / "cat.bmp", 20, 10);
    BoxRecorder boxes;
    Window w;
    w.Choose("cat.bmp");
    w.Click("Button2");
    const Bytes art = ReadFile(dir / "cat.txt");
    QCOMPARE(art, w.form.Pane().Text());
    const std::vector<Bytes> lines = Lines(art);
    QCOMPARE(lines.size(), size_t(10));
    QCOMPARE(art.substr(art.size() - 2), Bytes("\r\n"));
    for (const Bytes& line : lines) {
      QCOMPARE(line.size(), size_t(40));
      QCOMPARE(line.substr(0, 2), Sj("　"));
    }
    QCOMPARE(lines[0].substr(38), Sj("■"));
    QCOMPARE(lines[9].substr(30), Signature());
    w.Tab(1);
    QCOMPARE(w.operator[]<MemoView>("Memo1")->toPlainText(),
             Cp932ToQString(art).replace("\r\n", "\n"));

    w.Tab(2);
    auto* image = w.operator[]<ImageView>("Image3");
    w.Click("Button9");
    QCOMPARE(image->size(), QSize(1280, 960));
    QCOMPARE(image->Picture().size(), QSize(1280, 960));
    QVERIFY(!image->Stretch());
    w.Click("Button12");
    QCOMPARE(image->size(), QSize(640, 480));
    QVERIFY(image->Stretch());
    QCOMPARE(w.form.ZoomStep(), 1);
    w.Click("Button10");
    QImageReader saved(QString::fromStdString(dir / "P_cat.Jpg"), "jpeg");
    QCOMPARE(saved.size(), QSize(1280, 960));
    QCOMPARE(ReadFile(dir / "cat.txt"), art);
    QVERIFY(boxes.boxes.empty());
  }

  // The zoom cycle before any render works on Image3's start size; saving
  // without a render writes nothing and says why.
  void zoomAndSaveBeforeRender() {
    WorkingDirWithTable dir;
    BoxRecorder boxes;
    Window w;
    w.Tab(2);
    auto* image = w.operator[]<ImageView>("Image3");
    QCOMPARE(image->size(), QSize(281, 241));
    const QSize expected[] = {{140, 120}, {70, 60}, {35, 30}, {70, 60}, {140, 120}, {280, 240}};
    for (const QSize& size : expected) {
      w.Click("Button12");
      QCOMPARE(image->size(), size);
    }
    QCOMPARE(w.form.ZoomStep(), 0);
    w.Click("Button10");
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QCOMPARE(boxes.boxes[0].kind, MessageBoxes::Kind::Error);
    QVERIFY(!QFile::exists("P_*.Jpg"));
  }

  // A mouse click on Work takes the focus from the block-size field first,
  // so a typed 250 becomes 100 (3 x 2 cells, the short last line signed
  // away); Alt+W leaves the field as typed, and 250 then gives no line, 0
  // runs no mode: the signature alone.
  void blockSizeAtWork() {
    WorkingDirWithTable dir;
    WriteGradientBmp(dir / "cat.bmp", 300, 200);
    BoxRecorder boxes;
    Window w;
    w.Choose("cat.bmp");
    w.TypeBlock("250");
    w.Click("Button2");
    QCOMPARE(w.operator[]<SpinEdit>("SpinEdit2")->Text(), QStringLiteral("100"));
    const Bytes clicked = ReadFile(dir / "cat.txt");
    QCOMPARE(Lines(clicked).size(), size_t(2));
    QCOMPARE(Lines(clicked)[1], Signature());

    for (const char* typed : {"250", "0"}) {
      w.TypeBlock(typed);
      QTest::keyClick(&w.form, Qt::Key_W, Qt::AltModifier);
      QTRY_COMPARE(ReadFile(dir / "cat.txt"), Signature());
      std::remove((dir / "cat.txt").c_str());
    }
    QCOMPARE(boxes.Texts(), QStringList{Q("ゼロによる除算")});
  }

  // Work does nothing for the mask or a missing name; its errors are shown
  // with their texts and stop it where they arise, leaving the pane as it was
  // (an art the user edited is not lost to a picture that failed).
  void workErrors() {
    WorkingDirWithTable dir;
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    photo.save(QString::fromStdString(dir / "photo.big.jpg"), "JPEG");
    WriteGradientBmp(dir / "cat.bmp", 4, 2);
    mkdir((dir / "cat.txt").c_str(), 0755);
    // The name field starts with the picture list's mask: Work ignores it,
    // even when a file has that name.
    WriteGradientBmp(dir / kPictureMask, 4, 2);
    BoxRecorder boxes;
    Window w;
    w.form.Pane().Add("kept");
    w.Click("Button2");
    QCOMPARE(w.form.Pane().Text(), Bytes("kept\r\n"));

    auto* name = w.operator[]<ByteEdit>("Edit2");
    name->selectAll();
    QTest::keyClicks(name, "photo.big.jpg");
    w.Click("Button2");
    QCOMPARE(w.form.Pane().Text(), Bytes("kept\r\n"));

    w.Choose("cat.bmp");
    w.Click("Button2");
    QCOMPARE(boxes.Texts(),
             QStringList({Q("ビットマップを持っている時のみイメージの変更が可能です"),
                          Q("ファイル cat.txt を作成できません")}));
    QCOMPARE(w.form.Pane().Text(), Bytes("kept\r\n"));
  }

  // A damaged picture after a good one: the art of the good one, edited,
  // stays in the pane and in Memo1.
  void failedWorkKeepsTheEditedArt() {
    WorkingDirWithTable dir;
    WriteGradientBmp(dir / "cat.bmp", 8, 4);
    WriteFile(dir / "damaged.bmp", "BM not a bitmap");
    BoxRecorder boxes;
    Window w;
    w.Choose("cat.bmp");
    w.Click("Button2");
    w.form.Pane().Add("edited");
    const Bytes edited = w.form.Pane().Text();
    w.Choose("damaged.bmp");
    w.Click("Button2");
    QCOMPARE(boxes.Texts().last(), Q("ビットマップイメージが不正です"));
    QCOMPARE(w.form.Pane().Text(), edited);
    QVERIFY(!QFile::exists("damaged.txt"));
  }

  // Each file written is named in a short sign at the free end of the tab
  // strip: Work's art, Ctrl+S's text and 保存's picture; no control moves.
  void fileWrittenIsNamed() {
    WorkingDirWithTable dir;
    WriteGradientBmp(dir / "cat.bmp", 8, 4);
    BoxRecorder boxes;
    Window w;
    auto* tabs = w.operator[]<QTabBar>("TabSet1");
    const QRect strip = tabs->geometry();
    auto* notice = w.operator[]<QLabel>("WrittenNotice");
    QVERIFY(!notice->isVisible());
    w.Choose("cat.bmp");
    w.Click("Button2");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), Q("cat.txt を保存しました"));
    QVERIFY(notice->geometry().left() > tabs->tabRect(tabs->count() - 1).right());
    QCOMPARE(tabs->geometry(), strip);
    w.Tab(2);
    w.Click("Button9");
    w.Click("Button10");
    QCOMPARE(notice->text(), Q("P_cat.Jpg を保存しました"));
    w.Tab(1);
    w.Keys(QKeySequence::Save);
    QCOMPARE(notice->text(), Q("cat.txt を保存しました"));
    QVERIFY(boxes.boxes.empty());
  }

  // The window cannot be made smaller than the size every page's controls
  // fit in: each control of each page stays inside the window.
  void minimumSizeKeepsEveryControlInSight() {
    WorkingDirWithTable dir;
    BoxRecorder boxes;
    Window w;
    w.form.resize(100, 60);
    QTRY_COMPARE(w.form.size(), w.form.minimumSize());
    for (int page = 0; page < 6; ++page) {
      w.form.ShowPage(page);
      QApplication::processEvents();
      for (QWidget* control : w.form.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || !control->isVisibleTo(&w.form)) continue;
        // What a scroll box holds scrolls into sight.
        bool scrolled = false;
        for (QWidget* p = control->parentWidget(); p; p = p->parentWidget())
          scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(p) != nullptr;
        if (scrolled) continue;
        const QRect place(control->mapTo(&w.form, QPoint(0, 0)), control->size());
        QVERIFY2(w.form.rect().contains(place),
                 qPrintable(QString::number(page) + " " + control->objectName()));
      }
    }
  }

  // Print signs the pane, then asks; Cancel prints nothing.
  void printQuestion() {
    WorkingDirWithTable dir;
    BoxRecorder boxes;
    boxes.answer = false;
    Window w;
    w.Tab(1);
    w.Click("Button11");
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QCOMPARE(boxes.boxes[0].kind, MessageBoxes::Kind::Question);
    QCOMPARE(boxes.boxes[0].text, Q("印刷しますか？"));
    QCOMPARE(w.form.Pane().Text(), Signature());
    QCOMPARE(w.operator[]<MemoView>("Memo1")->toPlainText(), Cp932ToQString(Signature()));
  }

  // The check box below Work and eXit takes the panel's empty space and
  // moves nothing; it is remembered in the settings, and Work with it
  // checked writes the art of the conversion by shape (per pixel, by tone),
  // made with the options chosen on page 設定.
  void workByShape() {
    QTemporaryDir config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    WorkingDirWithTable dir;
    WriteGradientBmp(dir / "cat.bmp", 40, 24);
    BoxRecorder boxes;
    {
      Window w;
      auto* box = w.operator[]<QCheckBox>("CheckBox1");
      QCOMPARE(box->text(), QStringLiteral("形で選ぶ"));
      QVERIFY(!box->isChecked());
      for (const char* other :
           {"Button2", "Button5", "SpinEdit2", "Panel6", "FileListBox1", "Edit2"})
        QVERIFY2(!box->geometry().intersects(w.operator[]<QWidget>(other)->geometry()), other);
      QVERIFY(box->geometry().bottom() < w.operator[]<QWidget>("Panel1")->height());
      box->click();
    }
    QVERIFY(QSettings(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"))
                .value(QStringLiteral("convert/byShape"))
                .toBool());
    Window w;
    QVERIFY(w.operator[]<QCheckBox>("CheckBox1")->isChecked());
    w.TypeBlock("4");
    w.Choose("cat.bmp");
    w.Click("Button2");
    UnitShapeCache shapes;
    TextPane expected;
    GlyphRandom random(1);
    test::ArtOfStreamed("cat.bmp", test::RequestOf(w.form.Table(), 4, &shapes.For(w.form.Table())),
                        random, expected);
    QCOMPARE(ReadFile(dir / "cat.txt"), expected.Text());

    // Each option of the art chosen on page 設定 is the one Work uses; set
    // back, Work makes the art of the defaults again.
    struct OptionCase {
      const char* option;
      const char* value;
      std::function<void(ArtRequest&)> expect;
    };
    const OptionCase cases[] = {
        {"tone", "linear", [](ArtRequest& r) { r.tone = ToneMapping::Linear; }},
        {"effort", "2", [](ArtRequest& r) { r.effort = 2; }},
        {"background", "dark", [](ArtRequest& r) { r.background = Background::Dark; }},
    };
    for (const OptionCase& c : cases) {
      auto* combo = w.operator[]<QComboBox>(c.option);
      const QString first = combo->currentData().toString();
      combo->setCurrentIndex(combo->findData(QString::fromLatin1(c.value)));
      w.Click("Button2");
      ArtRequest request = test::RequestOf(w.form.Table(), 4, &shapes.For(w.form.Table()));
      c.expect(request);
      TextPane chosen;
      test::ArtOfStreamed("cat.bmp", request, random, chosen);
      QVERIFY2(ReadFile(dir / "cat.txt") == chosen.Text(), c.option);
      QVERIFY2(chosen.Text() != expected.Text(), c.option);
      combo->setCurrentIndex(combo->findData(first));
      w.Click("Button2");
      QVERIFY2(ReadFile(dir / "cat.txt") == expected.Text(), c.option);
    }
    w.operator[]<QCheckBox>("CheckBox1")->click();
  }
};

QTEST_MAIN(WindowWorkTest)
#include "window_work_test.moc"
