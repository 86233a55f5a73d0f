// The window for the keyboard, for the eye with the fonts that stand in for
// the program's, and for files dropped from a file manager: no caption cut
// off on any page, Tab in reading order, the legend and the tab strip from
// the keyboard, and each kind of drop and how a bad one ends.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QDropEvent>
#include <QFontInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QUrl>
#include <filesystem>

#include "art/text_pane.h"
#include "convert/gui/picture_view.h"
#include "gui_support.h"
#include "meter/gui/kanji_set_page.h"
#include "widgets/byte_edit.h"
#include "widgets/memo_view.h"
#include "widgets/panel.h"

using namespace mozaikan;
using namespace mozaikan::test;

namespace {

// The builder page is shown by the access code typed into the input line.
void ShowBuilderPage(TForm1& form) {
  auto* edit4 = Control<ByteEdit>(&form, "Edit4");
  edit4->selectAll();
  QTest::keyClicks(edit4, "Tanbeiku");
  QTest::mouseClick(Control<QPushButton>(&form, "Button8"), Qt::LeftButton);
}

QString Shown(const QString& caption, bool mnemonics) {
  QString shown;
  for (int i = 0; i < caption.size(); ++i) {
    if (mnemonics && caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// The controls of the page shown whose caption is wider than the room inside
// them, each with the text and the widths.
QStringList ClippedCaptions(QWidget* page) {
  QStringList clipped;
  const auto check = [&](QWidget* w, const QString& text, const QFont& font, int room) {
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    if (w->isVisible() && wide > room)
      clipped << QStringLiteral("%1 \"%2\" %3 > %4").arg(w->objectName(), text).arg(wide).arg(room);
  };
  for (QLabel* label : page->findChildren<QLabel*>())
    check(label, label->text(), label->font(), label->contentsRect().width());
  for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
    QStyleOptionButton option;
    option.initFrom(button);
    const auto element = qobject_cast<QPushButton*>(button) ? QStyle::SE_PushButtonContents
                                                            : QStyle::SE_CheckBoxContents;
    check(button, Shown(button->text(), true), button->font(),
          button->style()->subElementRect(element, &option, button).width());
  }
  for (Panel* panel : page->findChildren<Panel*>())
    check(panel, panel->Caption(), panel->CaptionFont(), panel->CaptionRect().width());
  return clipped;
}

QStringList TabStops(QWidget* first, int count) {
  QStringList stops;
  first->setFocus();
  for (int i = 0; i < count; ++i) {
    stops << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  return stops;
}

// Sends a drag over the control and, when it is taken, the drop; true when
// the drag was taken.
bool Drop(QWidget* target, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

QList<QUrl> Files(std::initializer_list<std::string> paths) {
  QList<QUrl> urls;
  for (const std::string& path : paths) urls << QUrl::fromLocalFile(QString::fromStdString(path));
  return urls;
}

}  // namespace

class WindowAccessTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // With the IPA fonts standing in at 96 dpi every caption, label, button,
  // panel and tab shows its whole text on every page; a caption that fits
  // keeps the font unchanged.
  void noCaptionIsCutOff() {
    WorkingDirWithTable dir;
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("IPAPGothic"));
    QCOMPARE(form.logicalDpiY(), 96);
    auto* tabs = Control<QTabBar>(&form, "TabSet1");
    for (int i = 0; i < tabs->count(); ++i)
      QVERIFY(tabs->tabRect(i).width() >= tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
    for (int page : {0, 1, 2, 3, 4}) {
      form.ShowPage(page);
      QCOMPARE(ClippedCaptions(&form), QStringList());
    }
    ShowBuilderPage(form);
    QCOMPARE(form.PageIndex(), 5);
    QCOMPARE(ClippedCaptions(&form), QStringList());
    // The two texts the standing-in font drew too wide are condensed; the
    // others keep the window's font.
    QVERIFY(Control<QLabel>(&form, "Label4")->font().stretch() < 100);
    QVERIFY(Control<QPushButton>(&form, "Button14")->font().stretch() < 100);
    QCOMPARE(Control<QPushButton>(&form, "Button2")->font(), form.font());
    // A panel's caption set later is fitted when it is drawn.
    auto* panel6 = Control<Panel>(&form, "Panel6");
    panel6->SetCaption(QStringLiteral("12345678x12345678"));
    QVERIFY(QFontMetrics(panel6->CaptionFont()).horizontalAdvance(panel6->Caption()) <=
            panel6->CaptionRect().width());
  }

  // Tab goes through each page's controls from top to bottom and left to
  // right, the controls of a panel before those beside it.
  void tabFollowsReadingOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Main") << 0 << QStringList{"Edit2",   "FileListBox1", "SpinEdit2", "Button2",
                                              "Button5", "CheckBox1",    "CheckBox3", "Edit2"};
    QTest::newRow("ini") << 4
                         << QStringList{"method", "tone",        "effort",  "background", "colour",
                                        "table",  "tableBrowse", "artView", "artZoom",    "method"};
    QTest::newRow("MojiData") << 1 << QStringList{"Edit5",    "FileListBox2", "Button13",
                                                  "Button14", "Button11",     "Memo1"};
    QTest::newRow("Picture") << 2
                             << QStringList{"Button9", "Button12", "Button10", "FitButton",
                                            "Button9"};
    QTest::newRow("Kanji_set") << 3 << QStringList{"Image2", "Edit3",   "Edit1",   "SpinEdit1",
                                                   "Edit4",  "Button6", "Button8", "Image2"};
    QTest::newRow("else") << 5 << QStringList{"Edit7",    "Button16", "Edit6",   "Button17",
                                              "Button18", "Button3",  "Button4", "Edit7"};
  }
  void tabFollowsReadingOrder() {
    QFETCH(int, page);
    QFETCH(QStringList, order);
    WorkingDirWithTable dir;
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (page == 5) {
      form.ShowPage(3);
      ShowBuilderPage(form);
    } else {
      form.ShowPage(page);
    }
    QCOMPARE(TabStops(Control<QWidget>(&form, qPrintable(order.front())), order.size()), order);
  }

  // The legend is chosen from the keyboard as by a click on its column, and
  // Ctrl+PageDown / Ctrl+PageUp turn the tab strip, which shows the page.
  void legendAndTabsFromTheKeyboard() {
    WorkingDirWithTable dir;
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ShowPage(3);
    auto* legend = Control<QWidget>(&form, "Image2");
    legend->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(legend, Qt::Key_Right);
    QTest::keyClick(legend, Qt::Key_Space);
    QCOMPARE(Control<Panel>(&form, "Panel4")->Caption(), QStringLiteral("3"));
    QCOMPARE(Control<KanjiSetPage>(&form, "Kanji_set")->LegendX() / 20, 3);
    for (int i = 0; i < 12; ++i) QTest::keyClick(legend, Qt::Key_Right);
    QTest::keyClick(legend, Qt::Key_Return);
    QCOMPARE(Control<Panel>(&form, "Panel4")->Caption(), QStringLiteral("8"));

    auto* tabs = Control<QTabBar>(&form, "TabSet1");
    QTest::keyClick(legend, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(form.PageIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 4);
    QCOMPARE(form.PageIndex(), 4);
    QVERIFY(boxes.boxes.empty());
  }

  // A picture dropped anywhere is chosen as if picked in the list: its path
  // in Edit2, the picture shown, the grid size, page "Main"; a name CP932
  // cannot hold is shown and opened as the system has it. A text file
  // dropped on page "MojiData" opens in the pane.
  void droppedFilesAreOpened() {
    WorkingDirWithTable dir;
    std::filesystem::create_directory(dir / "sub");
    WriteGradientBmp(dir / "sub/pic.bmp", 40, 30);
    WriteFile(dir / "sub/note.txt", "one\ntwo\n");
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ShowPage(2);
    QVERIFY(Drop(Control<QWidget>(&form, "Image3"), Files({dir / "sub/pic.bmp"})));
    QCOMPARE(form.PageIndex(), 0);
    QCOMPARE(Control<QTabBar>(&form, "TabSet1")->currentIndex(), 0);
    QCOMPARE(Control<ByteEdit>(&form, "Edit2")->Text(), Sj(dir / "sub/pic.bmp"));
    QCOMPARE(form.Picture().Width, 40);
    QCOMPARE(Control<Panel>(&form, "Panel6")->Caption(), QStringLiteral("40x30"));
    WriteGradientBmp(dir / "sub/café.bmp", 20, 10);
    QVERIFY(Drop(&form, Files({dir / "sub/café.bmp"})));
    QCOMPARE(Control<ByteEdit>(&form, "Edit2")->text(),
             QString::fromStdString(dir / "sub/café.bmp"));
    QCOMPARE(form.Picture().Width, 20);

    // A text file is not taken on page "Main", and is on "MojiData", also
    // over the text pane and the name field, which take dropped text.
    QVERIFY(!Drop(&form, Files({dir / "sub/note.txt"})));
    form.ShowPage(1);
    QVERIFY(Drop(Control<MemoView>(&form, "Memo1")->viewport(), Files({dir / "sub/note.txt"})));
    QCOMPARE(form.Pane().Text(), Sj("one\r\ntwo\r\n"));
    QCOMPARE(Control<ByteEdit>(&form, "Edit5")->Text(), Sj(dir / "sub/note.txt"));
    form.Pane().Clear();
    WriteFile(dir / "sub/other.TXT", "three");
    QVERIFY(Drop(Control<ByteEdit>(&form, "Edit5"), Files({dir / "sub/other.TXT"})));
    QCOMPARE(form.Pane().Text(), Sj("three"));
    QVERIFY(boxes.boxes.empty());
  }

  // Drops that are not taken leave everything as it was; a taken drop of a
  // bad file ends in the program's message and changes nothing.
  void badDrops_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("message");
    const std::string dir = "/tmp/mozaikan-drop-test";
    QTest::newRow("two pictures") << Files({dir + "/a.bmp", dir + "/b.bmp"}) << false << QString();
    QTest::newRow("not a picture") << Files({dir + "/a.zip"}) << false << QString();
    QTest::newRow("remote") << QList<QUrl>{QUrl("http://example.invalid/a.bmp")} << false
                            << QString();
    QTest::newRow("missing") << Files({dir + "/none.bmp"}) << true
                             << QStringLiteral(
                                    "ファイル /tmp/mozaikan-drop-test/none.bmp は開けません");
    QTest::newRow("folder") << Files({dir + "/folder.bmp"}) << true
                            << QStringLiteral(
                                   "ファイル /tmp/mozaikan-drop-test/folder.bmp は開けません");
    QTest::newRow("larger than a picture file may be")
        << Files({dir + "/huge.jpg"}) << true
        << QStringLiteral("ファイル /tmp/mozaikan-drop-test/huge.jpg は大きすぎて読み込めません");
  }
  void badDrops() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, taken);
    QFETCH(QString, message);
    const std::string dir = "/tmp/mozaikan-drop-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/folder.bmp");
    WriteFile(dir + "/a.zip", "zip");
    WriteFile(dir + "/huge.jpg", "");
    std::filesystem::resize_file(dir + "/huge.jpg", (uint64_t{1} << 30) + 1);  // sparse
    WorkingDirWithTable work;
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ShowPage(1);
    QCOMPARE(Drop(&form, urls), taken);
    QCOMPARE(Control<ByteEdit>(&form, "Edit2")->Text(), Sj(kPictureMask));
    if (message.isEmpty()) {
      QVERIFY(boxes.boxes.empty());
    } else {
      QCOMPARE(boxes.boxes.size(), size_t{1});
      QVERIFY2(QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                      message, QRegularExpression::UnanchoredWildcardConversion))
                   .match(boxes.boxes[0].text)
                   .hasMatch(),
               qPrintable(boxes.boxes[0].text));
    }
    std::filesystem::remove_all(dir);
  }
};

QTEST_MAIN(WindowAccessTest)
#include "window_access_test.moc"
