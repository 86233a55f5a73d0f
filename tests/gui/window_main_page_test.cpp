// The spin edit, and page "Main": the picture chosen in the list or typed
// into the name field, Image1 sized to it, and the grid size for the block
// size, with the errors of both.
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "gui_support.h"
#include "widgets/byte_edit.h"
#include "widgets/file_list_box.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/spin_edit.h"

using namespace mozaikan;
using namespace mozaikan::test;

namespace {

// A spin edit of 1 to 100 beside a field that can take the focus.
struct SpinHost {
  QWidget window;
  SpinEdit* spin = new SpinEdit(&window);
  QLineEdit* other = new QLineEdit(&window);
  int changes = 0;
  explicit SpinHost(int min = 1, int max = 100) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(spin);
    layout->addWidget(other);
    spin->SetMinValue(min);
    spin->SetMaxValue(max);
    spin->SetText("1");
    spin->SetChangeHandler([this] { ++changes; });
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) qFatal("window not shown");
    spin->setFocus();
  }
  void Type(const QString& text) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    QTest::keyClicks(spin, text);
  }
};

// The window on page "Main" with the picture list read.
struct MainPage {
  TForm1 form;
  FileListBox* list = Control<FileListBox>(&form, "FileListBox1");
  ByteEdit* name = Control<ByteEdit>(&form, "Edit2");
  SpinEdit* block = Control<SpinEdit>(&form, "SpinEdit2");
  Panel* grid = Control<Panel>(&form, "Panel6");
  ImageView* image = Control<ImageView>(&form, "Image1");
  MainPage() {
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) qFatal("window not shown");
  }
  void Choose(const char* file) {
    const auto& names = list->Names();
    const int row = int(std::find(names.begin(), names.end(), Bytes(file)) - names.begin());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  void TypeName(const QString& text) {
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, text);
  }
  // Typing replaces the selected text in one change.
  void TypeBlock(const QString& text) {
    block->setFocus();
    block->selectAll();
    if (text.isEmpty())
      QTest::keyClick(block, Qt::Key_Delete);
    else
      QTest::keyClicks(block, text);
  }
};

}  // namespace

class WindowMainPageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void spinValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << "42" << 42;
    QTest::newRow("blanks and sign") << "  +7" << 7;
    QTest::newRow("negative, not clamped") << "-2" << -2;
    QTest::newRow("above the maximum, not clamped") << "250" << 250;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("lone sign") << "-" << 1;
    QTest::newRow("decimal") << "1.5" << 1;
    QTest::newRow("too large for 32 bits") << "99999999999" << 1;
  }

  void spinValue() {
    QFETCH(QString, text);
    QFETCH(int, value);
    SpinHost host;
    host.spin->SetText(text);
    QCOMPARE(host.spin->Value(), value);
    QCOMPARE(host.spin->Text(), text);
  }

  // Values set by the program and by the buttons or arrow keys are clamped;
  // equal bounds clamp nothing.
  void spinClamping_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("up") << 1 << 100 << "5" << int(Qt::Key_Up) << "6";
    QTest::newRow("up at the maximum") << 1 << 100 << "100" << int(Qt::Key_Up) << "100";
    QTest::newRow("down at the minimum") << 1 << 100 << "1" << int(Qt::Key_Down) << "1";
    QTest::newRow("down from above the range") << 1 << 100 << "250" << int(Qt::Key_Down) << "100";
    QTest::newRow("up from no number") << 1 << 100 << "abc" << int(Qt::Key_Up) << "2";
    QTest::newRow("equal bounds") << 1 << 1 << "1" << int(Qt::Key_Up) << "2";
  }

  void spinClamping() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, after);
    SpinHost host(min, max);
    host.spin->SetText(start);
    QTest::keyClick(host.spin, Qt::Key(key));
    QCOMPARE(host.spin->Text(), after);
    host.spin->SetValue(-7);
    QCOMPARE(host.spin->Text(), min == max ? QString("-7") : QString::number(min));
  }

  // Typing takes digits, signs and "."; other keys and Enter are refused;
  // pasting takes anything. Each change of the text runs the handler once.
  void spinTyping() {
    SpinHost host;
    host.Type("1a2");
    QCOMPARE(host.spin->Text(), QStringLiteral("12"));
    QTest::keyClick(host.spin, Qt::Key_Return);
    QTest::keyClicks(host.spin, "+-. x");
    QCOMPARE(host.spin->Text(), QStringLiteral("12+-."));
    const int before = host.changes;
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    host.spin->selectAll();
    QTest::keyClick(host.spin, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(host.spin->Text(), QStringLiteral("abc"));
    QCOMPARE(host.changes, before + 1);
    host.spin->SetText("abc");
    QCOMPARE(host.changes, before + 1);
  }

  // Leaving the field brings a number outside the bounds to the nearest
  // one; a text that is no number stays. Another window becoming active
  // (a message box) is no leaving.
  void spinFocusLoss_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("above") << "250"
                           << "100";
    QTest::newRow("below") << "-5"
                           << "1";
    QTest::newRow("inside") << "50"
                            << "50";
    QTest::newRow("no number") << "."
                               << ".";
  }

  void spinFocusLoss() {
    QFETCH(QString, typed);
    QFETCH(QString, after);
    SpinHost host;
    host.Type(typed);
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(host.spin, &deactivated);
    QCOMPARE(host.spin->Text(), typed);
    host.other->setFocus();
    QCOMPARE(host.spin->Text(), after);
  }

  // Choosing a 300 x 200 picture shows it at its size and its grid; a typed
  // block size gives the grid while typed and again once brought into range.
  void gridSize() {
    WorkingDirWithTable dir;
    WriteGradientBmp(dir / "cat.bmp", 300, 200);
    BoxRecorder boxes;
    MainPage page;
    page.Choose("cat.bmp");
    QCOMPARE(page.name->Text(), Bytes("cat.bmp"));
    QCOMPARE(page.name->selectedText(), QStringLiteral("cat.bmp"));
    QCOMPARE(page.image->size(), QSize(300, 200));
    QCOMPARE(page.grid->Caption(), QStringLiteral("300x200"));

    page.TypeBlock("250");
    QCOMPARE(page.grid->Caption(), QStringLiteral("1x0"));
    QTest::keyClick(page.block, Qt::Key_Tab);
    QCOMPARE(page.block->Text(), QStringLiteral("100"));
    QCOMPARE(page.grid->Caption(), QStringLiteral("3x2"));

    page.TypeBlock("-2");
    QCOMPARE(page.grid->Caption(), QStringLiteral("-150x-100"));
    page.TypeBlock("");
    QCOMPARE(page.grid->Caption(), QStringLiteral("300x200"));
    page.TypeBlock("3");
    QCOMPARE(page.block->Text(), QStringLiteral("3"));
    QCOMPARE(page.grid->Caption(), QStringLiteral("100x66"));
    QVERIFY(boxes.boxes.empty());

    page.TypeBlock("0");
    QCOMPARE(boxes.Texts(), QStringList{Q("ゼロによる除算")});
    QCOMPARE(boxes.boxes[0].kind, MessageBoxes::Kind::Error);
    QCOMPARE(page.grid->Caption(), QStringLiteral("100x66"));
  }

  // With the mask in the name field the block size shows nothing; with a
  // name that does not exist it shows the blank view's grid.
  void gridOfTheBlankView() {
    WorkingDirWithTable dir;
    BoxRecorder boxes;
    MainPage page;
    page.TypeBlock("2");
    QCOMPARE(page.grid->Caption(), QStringLiteral("Panel6"));
    page.TypeName("nothing.bmp");
    page.TypeBlock("2");
    QCOMPARE(page.grid->Caption(), QStringLiteral("84x80"));
    QCOMPARE(page.image->size(), QSize(169, 161));
    QVERIFY(boxes.boxes.empty());
  }

  // The entry already chosen does nothing when chosen again; another entry
  // and back loads the file again, as it is now.
  void choosingAgain() {
    WorkingDirWithTable dir;
    WriteGradientBmp(dir / "a.bmp", 30, 20);
    WriteGradientBmp(dir / "b.bmp", 10, 10);
    BoxRecorder boxes;
    MainPage page;
    page.Choose("a.bmp");
    WriteGradientBmp(dir / "a.bmp", 40, 50);
    page.Choose("a.bmp");
    QCOMPARE(page.grid->Caption(), QStringLiteral("30x20"));
    page.Choose("b.bmp");
    QCOMPARE(page.grid->Caption(), QStringLiteral("10x10"));
    page.Choose("a.bmp");
    QCOMPARE(page.grid->Caption(), QStringLiteral("40x50"));
    QCOMPARE(page.image->size(), QSize(40, 50));
  }

  // Typed names load at the keystroke that completes an existing file name;
  // a picture that is not a raster is shown too. Failed loads show the
  // loader's message and keep the picture and the grid.
  void typedNamesAndLoadErrors() {
    WorkingDirWithTable dir;
    WriteGradientBmp(dir / "cat.bmp", 30, 20);
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    photo.save(QString::fromStdString(dir / "photo.big.jpg"), "JPEG");
    WriteFile(dir / "bad.bmp", "BM not a bitmap");
    WriteFile(dir / "x.pcx", "pcx");
    photo.scaled(40, 30).save(QString::fromStdString(dir / "shot.png"), "PNG");
    BoxRecorder boxes;
    MainPage page;
    page.TypeName("cat.bmp");
    QCOMPARE(page.grid->Caption(), QStringLiteral("30x20"));
    page.TypeName("photo.big.jpg");
    QCOMPARE(page.grid->Caption(), QStringLiteral("64x48"));
    QCOMPARE(page.image->size(), QSize(64, 48));
    QCOMPARE(page.image->Picture().size(), QSize(64, 48));
    page.TypeName("shot.png");
    QCOMPARE(page.grid->Caption(), QStringLiteral("40x30"));
    QCOMPARE(page.image->size(), QSize(40, 30));
    QVERIFY(boxes.boxes.empty());

    page.TypeName("bad.bmp");
    page.TypeName("x.pcx");
    QCOMPARE(boxes.Texts(), QStringList({Q("ビットマップイメージが不正です"),
                                         Q("拡張子 .pcx の画像形式は処理できません")}));
    QCOMPARE(page.grid->Caption(), QStringLiteral("40x30"));
    QCOMPARE(page.image->size(), QSize(40, 30));
  }
};

QTEST_MAIN(WindowMainPageTest)
#include "window_main_page_test.moc"
