// The main window: start-up and its failures, the layout, the tab strip and
// the page switch, accelerators, the application title and Exit.
#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>

#include "gui_support.h"
#include "widgets/app_title.h"
#include "widgets/byte_edit.h"
#include "widgets/control_table.h"
#include "widgets/file_list_box.h"
#include "widgets/memo_view.h"
#include "widgets/panel.h"
#include "widgets/spin_edit.h"
#include "widgets/window_page.h"

using namespace mozaikan;
using namespace mozaikan::test;

class WindowStartupTest : public QObject {
  Q_OBJECT

 private:
  static void ClickTab(TForm1& form, int index) {
    auto* tabs = Control<QTabBar>(&form, "TabSet1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  }

  static const char* ClassOf(ControlKind kind) {
    switch (kind) {
      case ControlKind::Panel:
        return "mozaikan::Panel";
      case ControlKind::Button:
        return "QPushButton";
      case ControlKind::Edit:
        return "mozaikan::ByteEdit";
      case ControlKind::Label:
        return "QLabel";
      case ControlKind::SpinEdit:
        return "mozaikan::SpinEdit";
      case ControlKind::CheckBox:
        return "QCheckBox";
      case ControlKind::ComboBox:
        return "QComboBox";
      case ControlKind::FileList:
        return "mozaikan::FileListBox";
      case ControlKind::Image:
        return "mozaikan::ImageView";
      case ControlKind::ScrollBox:
        return "QScrollArea";
      case ControlKind::Memo:
        return "mozaikan::MemoView";
    }
    return "";
  }

  static QString ShownText(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* panel = qobject_cast<Panel*>(w)) return panel->Caption();
    if (auto* edit = qobject_cast<ByteEdit*>(w)) return Cp932ToQString(edit->Text());
    if (auto* spin = qobject_cast<SpinEdit*>(w)) return spin->Text();
    return QString();
  }

  static void CheckControl(QWidget* page, const ControlRow& row) {
    QWidget* w = Control<QWidget>(page, row.name);
    QWidget* parent = row.parent ? Control<QWidget>(page, row.parent) : page;
    QVERIFY2(parent->isAncestorOf(w), row.name);
    QCOMPARE(QString(w->metaObject()->className()), QString(ClassOf(row.kind)));
    QCOMPARE(w->geometry(), QRect(row.place.x, row.place.y, row.place.width, row.place.height));
    QCOMPARE(w->isVisibleTo(page), !row.hidden);
    if (row.caption) QCOMPARE(ShownText(w), QString::fromUtf8(row.caption));
  }

 private Q_SLOTS:
  void normalStart() {
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", SmallTable());
    BoxRecorder boxes;
    TForm1 form;
    QVERIFY(boxes.boxes.empty());
    QCOMPARE(form.windowTitle(), QStringLiteral("Mozaikan"));
    QCOMPARE(form.size(), QSize(570, 402));
    QCOMPARE(form.Table().MaxRow, 100);
    QCOMPARE(form.Table().Candidates[2][4], Sj("五"));
    QVERIFY(form.Pane().Empty());
    QCOMPARE(form.CellSize(), 133);  // "問" at 100 points on a 96 dpi screen
    QCOMPARE(form.PageIndex(), 0);
    QCOMPARE(Control<QTabBar>(&form, "TabSet1")->currentIndex(), 0);
    QCOMPARE(Control<ByteEdit>(&form, "Edit4")->Text(), Sj("漢字を入力する場所"));
    QCOMPARE(Control<Panel>(&form, "Panel6")->Caption(), QStringLiteral("Panel6"));
    QCOMPARE(form.ZoomStep(), 0);
  }

  void missingTable() {
    WorkingDir dir;
    BoxRecorder boxes;
    TForm1 form;
    QCOMPARE(boxes.Texts(), QStringList{Q("ファイル MSG.dll は開けません")});
    QCOMPARE(boxes.boxes[0].kind, MessageBoxes::Kind::Error);
    QCOMPARE(form.Table().MaxRow, 0);
    QCOMPARE(form.CellSize(), 0);
    QCOMPARE(form.PageIndex(), 0);
    QCOMPARE(Control<ByteEdit>(&form, "Edit4")->Text(), Bytes("Edit4"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }

  // Start-up stops at an error, shown once; the window opens on "Main".
  // An empty table has MaxRow -1 and the start-up lookup finds no row; a
  // table of one row fails in the bias classifier of that lookup.
  void tableFailures_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("maxRow");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("edit4");
    QTest::addColumn<QString>("pane");
    const QString start = Q("漢字を入力する場所");
    QTest::newRow("empty") << QByteArray() << -1 << QStringList{Q("変更不可")} << start
                           << QString();
    QTest::newRow("one line") << QByteArray("0,,,,,,,,,\r\n") << 0
                              << QStringList{Q("0 による浮動小数点数除算")} << start << QString();
    QTest::newRow("density not an integer") << QByteArray("5,,,,,,,,,\r\nx,,,,,,,,,\r\n") << 1
                                            << QStringList{Q("'x' は整数ではありません")} << "Edit4"
                                            << QStringLiteral("5,,,,,,,,,\r\nx,,,,,,,,,\r\n");
  }

  void tableFailures() {
    QFETCH(QByteArray, file);
    QFETCH(int, maxRow);
    QFETCH(QStringList, boxes);
    QFETCH(QString, edit4);
    QFETCH(QString, pane);
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", file.toStdString());
    BoxRecorder recorder;
    TForm1 form;
    QCOMPARE(form.PageIndex(), 0);
    QCOMPARE(form.Table().MaxRow, maxRow);
    QCOMPARE(recorder.Texts(), boxes);
    QCOMPARE(Control<ByteEdit>(&form, "Edit4")->Text(), QStringToCp932(edit4));
    QCOMPARE(Cp932ToQString(form.Pane().Text()), pane);
    // Memo1 shows what start-up left in the pane.
    form.show();
    form.ShowPage(1);
    QCOMPARE(Control<MemoView>(&form, "Memo1")->toPlainText(), QString(pane).replace("\r\n", "\n"));
  }

  void applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed") << "/usr/bin/mozaikan"
                               << "mozaikan";
    QTest::newRow("upper case, extension") << "/opt/MOZAIKAN.EXE"
                                           << "Mozaikan";
    QTest::newRow("first letter kept") << "/opt/MoZaIkAn"
                                       << "Mozaikan";
    QTest::newRow("cut at the first dot") << "mozaikan.dev.bin"
                                          << "mozaikan";
    QTest::newRow("dot in a folder") << "/opt/v1.2/mozaikan"
                                     << "mozaikan";
    QTest::newRow("non-ASCII") << Q("/x/ÉCRAN") << Q("Écran");
  }

  void applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
  }

  void errorBoxesCarryTheApplicationTitle() {
    WorkingDir dir;
    BoxRecorder boxes;
    MessageBoxes::SetTitle(QStringLiteral("Mozaikan"));
    TForm1 form;
    MessageBoxes::SetTitle(QString());
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QCOMPARE(boxes.boxes[0].title, QStringLiteral("Mozaikan"));
  }

  // The window's frame, and every control of every page as the page's table
  // has it: by name, kind, parent, place and size within its parent,
  // visibility, and the text it shows before start-up changes any (no table
  // here, so start-up stops at its first step).
  void layout() {
    WorkingDir dir;
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Pages other than the first are laid out when first shown.
    for (int page = 5; page >= 0; --page) form.ShowPage(page);
    auto* notebook = Control<QStackedWidget>(&form, "Notebook1");
    auto* tabs = Control<QTabBar>(&form, "TabSet1");
    QCOMPARE(notebook->geometry(), QRect(0, 0, 570, 381));
    QCOMPARE(tabs->geometry(), QRect(0, 381, 570, 21));
    for (int i = 0; i < notebook->count(); ++i) {
      auto* page = qobject_cast<WindowPage*>(notebook->widget(i));
      QVERIFY(page);
      for (const ControlRow& row : page->Controls()) {
        CheckControl(page, row);
        if (QTest::currentTestFailed()) return;
      }
    }
    QVERIFY(!Control<QWidget>(&form, "Button1")->isVisibleTo(&form));
    QVERIFY(!Control<QWidget>(&form, "Panel5")->isVisibleTo(&form));

    QStringList pages;
    for (int i = 0; i < notebook->count(); ++i) pages << notebook->widget(i)->objectName();
    QCOMPARE(pages, QStringList({"Main", "MojiData", "Picture", "Kanji_set", "ini", "else"}));
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
    QCOMPARE(captions,
             QStringList({Q("Ascii変換"), Q("文字データ"), Q("画像"), Q("漢字分類"), Q("設定")}));
  }

  // The program's fonts, or the IPA fonts standing in for them, at their
  // character heights.
  void fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::newRow("window") << "Button2" << Q("ＭＳ Ｐゴシック") << 16;
    QTest::newRow("tab strip") << "TabSet1" << Q("ＭＳ Ｐゴシック") << 12;
    QTest::newRow("text pane") << "Memo1" << Q("ＭＳ ゴシック") << 11;
    QTest::newRow("measurement frame") << "Edit3" << Q("ＭＳ ゴシック") << 21;
    QTest::newRow("input line") << "Edit4" << Q("ＭＳ ゴシック") << 16;
  }

  void fonts() {
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    WorkingDir dir;
    BoxRecorder boxes;
    TForm1 form;
    const QFont font = Control<QWidget>(&form, control.toLatin1().constData())->font();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixels);
    const QString shown = QFontInfo(font).family();
    QVERIFY2(shown == family || shown == (family.contains(Q("Ｐ")) ? "IPAPGothic" : "IPAGothic"),
             qPrintable(shown));
  }

  // The panels docked left keep their width, Panel7 its height; the scroll
  // boxes and the text pane take the rest; other controls stay where they are.
  void resizing() {
    WorkingDir dir;
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    for (int page = 2; page >= 0; --page) form.ShowPage(page);
    form.resize(800, 600);
    QTest::qWait(0);
    for (int page = 2; page >= 0; --page) form.ShowPage(page);
    QCOMPARE(Control<QWidget>(&form, "Notebook1")->geometry(), QRect(0, 0, 800, 579));
    QCOMPARE(Control<QWidget>(&form, "TabSet1")->geometry(), QRect(0, 579, 800, 21));
    QCOMPARE(Control<QWidget>(&form, "Panel1")->geometry(), QRect(0, 0, 169, 579));
    QCOMPARE(Control<QWidget>(&form, "ScrollBox1")->geometry(), QRect(169, 0, 631, 579));
    QCOMPARE(Control<QWidget>(&form, "Panel8")->geometry(), QRect(0, 0, 145, 579));
    QCOMPARE(Control<QWidget>(&form, "Memo1")->geometry(), QRect(145, 0, 655, 579));
    QCOMPARE(Control<QWidget>(&form, "ScrollBox2")->geometry(), QRect(0, 0, 800, 538));
    QCOMPARE(Control<QWidget>(&form, "Panel7")->geometry(), QRect(0, 538, 800, 41));
    QCOMPARE(Control<QWidget>(&form, "Button2")->geometry(), QRect(8, 272, 75, 25));
    QCOMPARE(Control<QWidget>(&form, "Edit4")->geometry(), QRect(8, 200, 553, 24));
  }

  void focusOrderOfTheMainPage() {
    WorkingDir dir;
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* edit2 = Control<QWidget>(&form, "Edit2");
    edit2->setFocus();
    QStringList order;
    for (int i = 0; i < 5; ++i) {
      order << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Reading order: down the panel, the two buttons side by side last.
    QCOMPARE(order, QStringList({"Edit2", "FileListBox1", "SpinEdit2", "Button2", "Button5"}));
  }

  // Tab k shows page k; pressing the selected tab does nothing. After the
  // access code has shown page "else", the strip still marks "漢字分類", so
  // pressing it does nothing while any other tab shows its page.
  void tabSwitching() {
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", SmallTable());
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ClickTab(form, 2);
    QCOMPARE(form.PageIndex(), 2);
    ClickTab(form, 2);
    QCOMPARE(form.PageIndex(), 2);

    ClickTab(form, 3);
    QCOMPARE(form.PageIndex(), 3);
    auto* edit4 = Control<ByteEdit>(&form, "Edit4");
    edit4->selectAll();
    QTest::keyClicks(edit4, "Tanbeiku");
    QTest::mouseClick(Control<QPushButton>(&form, "Button8"), Qt::LeftButton);
    QCOMPARE(form.PageIndex(), 5);
    QCOMPARE(Control<QTabBar>(&form, "TabSet1")->currentIndex(), 3);
    ClickTab(form, 3);
    QCOMPARE(form.PageIndex(), 5);
    ClickTab(form, 1);
    QCOMPARE(form.PageIndex(), 1);
    QVERIFY(!QFile::exists("MSG.dll.tmp"));
    QCOMPARE(ReadFile(dir / "MSG.dll"), SmallTable());
    QVERIFY(boxes.boxes.empty());
  }

  // When the focus was inside the notebook it goes to the first control of
  // the new page; a request for the page shown or out of range is ignored.
  void pageSwitchMovesTheFocus() {
    WorkingDir dir;
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Control<QWidget>(&form, "Button5")->setFocus();
    form.ShowPage(1);
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>(&form, "Edit5"));
    form.ShowPage(6);
    form.ShowPage(-1);
    QCOMPARE(form.PageIndex(), 1);
    form.ShowPage(3);
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>(&form, "Image2"));
  }

  // An accelerator works only while its page is shown: Alt+R refreshes the
  // text file list on page "MojiData" only (a reading publishes the mask).
  void acceleratorsBelongToTheirPage() {
    WorkingDir dir;
    WriteFile(dir / "a.txt", "a");
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ClickTab(form, 1);
    auto* name = Control<ByteEdit>(&form, "Edit5");
    name->SetText("a.txt");
    ClickTab(form, 0);
    QTest::keyClick(&form, Qt::Key_R, Qt::AltModifier);
    QTest::qWait(200);
    QCOMPARE(name->Text(), Bytes("a.txt"));
    ClickTab(form, 1);
    QTest::keyClick(&form, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(name->Text(), Bytes("*.txt"));
  }

  // e&Xit closes the window at once, by click or Alt+X; nothing is saved.
  void exit() {
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", SmallTable());
    BoxRecorder boxes;
    {
      TForm1 form;
      form.show();
      QVERIFY(QTest::qWaitForWindowActive(&form));
      QTest::mouseClick(Control<QPushButton>(&form, "Button5"), Qt::LeftButton);
      QVERIFY(!form.isVisible());
    }
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Table().ReplaceCell(2, 0, Sj("猫"));
    QTest::keyClick(&form, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(ReadFile(dir / "MSG.dll"), SmallTable());
    QVERIFY(boxes.boxes.empty());
  }
};

QTEST_MAIN(WindowStartupTest)
#include "window_startup_test.moc"
