// The file lists and the text file viewer page: reading, order and masks,
// publishing into the linked edit, loading into the text pane, refresh; the
// text pane's view keeping bytes and taking the user's edits.
#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <QTabBar>

#include "gui_support.h"
#include "widgets/byte_edit.h"
#include "widgets/file_list_box.h"
#include "widgets/memo_view.h"

using namespace mozaikan;
using namespace mozaikan::test;

namespace {

QStringList Names(const std::vector<Bytes>& names) {
  QStringList out;
  for (const Bytes& name : names) out << Cp932ToQString(name);
  return out;
}

void ClickItem(FileListBox* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
}

// A window on page "MojiData" in the scratch folder.
struct ViewerPage {
  TForm1 form;
  FileListBox* list;
  ByteEdit* edit;
  ViewerPage() {
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) qFatal("window not shown");
    auto* tabs = Control<QTabBar>(&form, "TabSet1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    list = Control<FileListBox>(&form, "FileListBox2");
    edit = Control<ByteEdit>(&form, "Edit5");
  }
  int Find(const char* name) const {
    const auto& names = list->Names();
    return int(std::find(names.begin(), names.end(), Sj(name)) - names.begin());
  }
};

}  // namespace

class WindowFileListTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void patterns_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    QTest::newRow("case ignored") << "CAT.BMP"
                                  << "*.bmp" << true;
    QTest::newRow("longer extension") << "cat.bmpx"
                                      << "*.bmp" << false;
    QTest::newRow("star matches nothing") << ".bmp"
                                          << "*.bmp" << true;
    QTest::newRow("question marks") << "a.b"
                                    << "?.?" << true;
    QTest::newRow("question mark needs one") << "ab"
                                             << "?" << false;
    QTest::newRow("full-width is one character") << Q("猫.txt") << "?.txt" << true;
    QTest::newRow("full-width letters fold") << Q("ＡＢ.txt") << Q("ａｂ.TXT") << true;
    QTest::newRow("backtracking") << "a.txt.txt"
                                  << "*.txt" << true;
    QTest::newRow("stars in the middle") << "photo.big.jpg"
                                         << "*.*.jpg" << true;
  }

  void patterns() {
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    QCOMPARE(MatchesPattern(QStringToCp932(name), QStringToCp932(pattern)), matches);
  }

  // Regular, non-hidden files matching each part in turn, sorted without
  // regard to case; a file matching two parts is listed twice.
  void listing() {
    WorkingDir dir;
    for (const char* name : {"b.txt", "A.TXT", "c.Txt", ".hidden.txt", "note.md", "x.jpg", "y.JPEG",
                             "z.bmp", "猫.txt"})
      WriteFile(dir / name, "x");
    mkdir((dir / "folder.txt").c_str(), 0755);
    symlink("b.txt", (dir / "link.txt").c_str());
    QCOMPARE(Names(ListFiles(dir.Path(), Sj("*.txt"))),
             QStringList({"A.TXT", "b.txt", "c.Txt", "link.txt", Q("猫.txt")}));
    QCOMPARE(Names(ListFiles(dir.Path(), Sj("*.bmp;*.jpg;*.jpeg"))),
             QStringList({"x.jpg", "y.JPEG", "z.bmp"}));
    QCOMPARE(Names(ListFiles(dir.Path(), Sj("*.txt;b*"))),
             QStringList({"A.TXT", "b.txt", "b.txt", "c.Txt", "link.txt", Q("猫.txt")}));
    QCOMPARE(Names(ListFiles(dir / "missing", Sj("*.txt"))), QStringList());
  }

  // Nothing is read before the page is first shown; then every text file,
  // none selected, and Edit5 shows the mask. The pane is untouched.
  void firstShowing() {
    WorkingDirWithTable dir;
    WriteFile(dir / "b.txt", "b");
    WriteFile(dir / "a.txt", "a");
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    auto* list = Control<FileListBox>(&form, "FileListBox2");
    QVERIFY(!list->HasRead());
    QVERIFY(Control<FileListBox>(&form, "FileListBox1")->HasRead());
    form.Pane().Add("kept");
    form.ShowPage(1);
    QCOMPARE(Names(list->Names()), QStringList({"a.txt", "b.txt"}));
    QCOMPARE(list->SelectedIndex(), -1);
    QCOMPARE(Control<ByteEdit>(&form, "Edit5")->Text(), Bytes("*.txt"));
    QCOMPARE(form.Pane().Text(), Bytes("kept\r\n"));
    QVERIFY(boxes.boxes.empty());
  }

  // A click publishes the bare name, all selected, and loads the file with
  // its line breaks made CR LF. The same item again does nothing, even when
  // the file changed; another item and back loads it again.
  void choosingFiles() {
    WorkingDirWithTable dir;
    WriteFile(dir / "a.txt", "x\ny\rz");
    WriteFile(dir / "b.txt", "b");
    BoxRecorder boxes;
    ViewerPage page;
    ClickItem(page.list, 0);
    QCOMPARE(page.edit->Text(), Bytes("a.txt"));
    QCOMPARE(page.edit->selectedText(), QStringLiteral("a.txt"));
    QCOMPARE(page.form.Pane().Text(), Bytes("x\r\ny\r\nz"));
    QCOMPARE(Control<MemoView>(&page.form, "Memo1")->toPlainText(), QStringLiteral("x\ny\nz"));

    WriteFile(dir / "a.txt", "changed");
    ClickItem(page.list, 0);
    QCOMPARE(page.form.Pane().Text(), Bytes("x\r\ny\r\nz"));
    ClickItem(page.list, 1);
    QCOMPARE(page.form.Pane().Text(), Bytes("b"));
    QTest::keyClick(page.list, Qt::Key_Up);
    QCOMPARE(page.edit->Text(), Bytes("a.txt"));
    QCOMPARE(page.form.Pane().Text(), Bytes("changed"));
    QVERIFY(boxes.boxes.empty());
  }

  // Refresh reads again: new files show, nothing is selected, Edit5 returns
  // to the mask and the pane keeps its text. A file deleted since the list
  // last read the folder is published but not loaded. Button14 does nothing.
  void refresh() {
    WorkingDirWithTable dir;
    WriteFile(dir / "a.txt", "a");
    BoxRecorder boxes;
    ViewerPage page;
    ClickItem(page.list, 0);
    WriteFile(dir / "b.txt", "b");
    QTest::mouseClick(Control<QPushButton>(&page.form, "Button14"), Qt::LeftButton);
    QCOMPARE(page.edit->Text(), Bytes("a.txt"));
    QTest::mouseClick(Control<QPushButton>(&page.form, "Button13"), Qt::LeftButton);
    QCOMPARE(Names(page.list->Names()), QStringList({"a.txt", "b.txt"}));
    QCOMPARE(page.list->SelectedIndex(), -1);
    QCOMPARE(page.edit->Text(), Bytes("*.txt"));
    QCOMPARE(page.form.Pane().Text(), Bytes("a"));

    std::remove((dir / "b.txt").c_str());
    ClickItem(page.list, 1);
    QCOMPARE(page.edit->Text(), Bytes("b.txt"));
    QCOMPARE(page.form.Pane().Text(), Bytes("a"));
    QVERIFY(boxes.boxes.empty());
  }

  // Both lists follow the folder: files that come and go show and vanish
  // by themselves, the selection stays on its name, and nothing is
  // published, so the name fields and the pane stay as they were.
  void listsFollowTheFolder() {
    WorkingDirWithTable dir;
    WriteFile(dir / "a.txt", "a");
    BoxRecorder boxes;
    ViewerPage page;
    ClickItem(page.list, 0);
    WriteFile(dir / "0.txt", "0");
    QTRY_COMPARE(Names(page.list->Names()), QStringList({"0.txt", "a.txt"}));
    QCOMPARE(page.list->SelectedIndex(), 1);
    std::remove((dir / "a.txt").c_str());
    QTRY_COMPARE(Names(page.list->Names()), QStringList({"0.txt"}));
    QCOMPARE(page.list->SelectedIndex(), -1);
    QCOMPARE(page.edit->Text(), Bytes("a.txt"));
    QCOMPARE(page.form.Pane().Text(), Bytes("a"));

    auto* pictures = Control<FileListBox>(&page.form, "FileListBox1");
    page.form.ShowPage(0);
    WriteGradientBmp(dir / "cat.bmp", 2, 2);
    QTRY_COMPARE(Names(pictures->Names()), QStringList({"cat.bmp"}));
    QCOMPARE(Control<ByteEdit>(&page.form, "Edit2")->Text(), pictures->Mask());
    QVERIFY(boxes.boxes.empty());
  }

  // A name CP932 cannot hold is listed and shown as the system has it and
  // opens the very file: a text into the pane; a picture, whose art Work
  // saves under the picture's own name.
  void namesCp932CannotHold() {
    WorkingDirWithTable dir;
    WriteFile(dir / "a.txt", "a");
    WriteFile(dir / "caf\xC3\xA9.txt", "e");
    WriteGradientBmp(dir / "\xC3\xA9t\xC3\xA9.bmp", 4, 2);
    BoxRecorder boxes;
    ViewerPage page;
    QCOMPARE(page.list->item(1)->text(), Q("café.txt"));
    ClickItem(page.list, 1);
    QCOMPARE(page.edit->text(), Q("café.txt"));
    QCOMPARE(page.form.Pane().Text(), Bytes("e"));

    page.form.ShowPage(0);
    auto* pictures = Control<FileListBox>(&page.form, "FileListBox1");
    QCOMPARE(pictures->item(0)->text(), Q("été.bmp"));
    ClickItem(pictures, 0);
    QCOMPARE(Control<ByteEdit>(&page.form, "Edit2")->text(), Q("été.bmp"));
    QTest::mouseClick(Control<QPushButton>(&page.form, "Button2"), Qt::LeftButton);
    QVERIFY(QFile::exists(Q("été.txt")));
    QVERIFY(boxes.boxes.empty());
  }

  // Ctrl+S saves the pane to the file it was read from or made for; a file
  // changed since, or one the pane never read or wrote, is replaced only
  // after asking; a pane that belongs to no file says so.
  void ctrlSSavesThePane_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("saved");
    const QString ask = Q("ファイル a.txt を置き換えますか？");
    QTest::newRow("read from") << "read" << true << "" << QByteArray("a\r\nedit");
    QTest::newRow("made by Work") << "work" << true << "" << QByteArray();
    QTest::newRow("changed since, kept") << "changed" << false << ask << QByteArray("other");
    QTest::newRow("changed since, replaced") << "changed" << true << ask << QByteArray("a\r\nedit");
    const QString noFile =
        Q("文字データの保存先がありません。テキストファイルを選ぶか、Work "
          "で作ってから保存してください"
          "。");
    QTest::newRow("no file") << "none" << true << noFile << QByteArray("a\r\n");
    QTest::newRow("after the table was saved") << "table" << true << noFile << QByteArray("a\r\n");
  }
  void ctrlSSavesThePane() {
    QFETCH(QString, how);
    QFETCH(bool, answer);
    QFETCH(QString, box);
    QFETCH(QByteArray, saved);
    WorkingDirWithTable dir;
    WriteFile(dir / "a.txt", "a\r\n");
    WriteGradientBmp(dir / "cat.bmp", 4, 2);
    BoxRecorder boxes;
    boxes.answer = answer;
    ViewerPage page;
    if (how == "work") {
      page.form.ShowPage(0);
      Control<ByteEdit>(&page.form, "Edit2")->SetText("cat.bmp");
      QTest::mouseClick(Control<QPushButton>(&page.form, "Button2"), Qt::LeftButton);
      page.form.ShowPage(1);
      saved = QByteArray::fromStdString(ReadFile(dir / "cat.txt")) + "edit";
    } else if (how != "none") {
      ClickItem(page.list, page.Find("a.txt"));
    }
    if (how == "changed") WriteFile(dir / "a.txt", "other");
    if (how == "table") {
      page.form.ShowPage(3);
      QTest::mouseClick(Control<QPushButton>(&page.form, "Button8"), Qt::LeftButton);
      page.form.ShowPage(1);
    }
    auto* memo = Control<MemoView>(&page.form, "Memo1");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText(QStringLiteral("edit"));
    QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(boxes.Texts(), box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(QByteArray::fromStdString(ReadFile(dir / (how == "work" ? "cat.txt" : "a.txt"))),
             saved);
  }

  // Typed names load at the keystroke that completes them, a shorter
  // existing name on the way; a full path loads from another folder; the
  // mask itself loads nothing, even where a file has that name.
  void typedNames() {
    WorkingDir other;
    WriteFile(other / "far.txt", "far");
    WorkingDirWithTable dir;
    WriteFile(dir / "ab", "short");
    WriteFile(dir / "ab.txt", "long");
    WriteFile(dir / "*.txt", "star");
    BoxRecorder boxes;
    ViewerPage page;
    page.edit->setFocus();
    page.edit->selectAll();
    QTest::keyClicks(page.edit, "ab");
    QCOMPARE(page.form.Pane().Text(), Bytes("short"));
    QTest::keyClicks(page.edit, ".tx");
    QCOMPARE(page.form.Pane().Text(), Bytes("short"));
    QTest::keyClicks(page.edit, "t");
    QCOMPARE(page.form.Pane().Text(), Bytes("long"));

    page.edit->selectAll();
    QTest::keyClicks(page.edit, "*.txt");
    QCOMPARE(page.form.Pane().Text(), Bytes("long"));

    page.edit->selectAll();
    QTest::keyClicks(page.edit, QString::fromStdString(other / "far.txt"));
    QCOMPARE(page.form.Pane().Text(), Bytes("far"));
    QVERIFY(boxes.boxes.empty());
  }

  // The user's edits reach the pane before the next handler reads it, and
  // the bytes of the text the user left alone stay as they were (here a
  // character CP932 has two codes for).
  void memoEditsFlowBack() {
    WorkingDirWithTable dir;
    const Bytes nec = "\xED\x40";  // the NEC-selected code of a character also at FA 5C
    WriteFile(dir / "a.txt", nec + "x\r\n");
    BoxRecorder boxes;
    ViewerPage page;
    ClickItem(page.list, 0);
    auto* memo = Control<MemoView>(&page.form, "Memo1");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "y");
    QTest::keyClick(memo, Qt::Key_Return);
    memo->insertPlainText(Q("猫"));  // as an input method would
    QCOMPARE(page.form.Pane().Text(), nec + "x\r\n");
    QTest::mouseClick(Control<QPushButton>(&page.form, "Button13"), Qt::LeftButton);
    QCOMPARE(page.form.Pane().Text(), nec + "x\r\ny\r\n" + Sj("猫"));
    QCOMPARE(page.form.Pane().Count(), 3);
  }

  // Edit fields keep their bytes in the same way, and setting a text from
  // code runs the change handler once, nested, only when it changes.
  void editFieldsKeepTheirBytes() {
    ByteEdit edit;
    int changes = 0;
    edit.SetChangeHandler([&] { ++changes; });
    const Bytes nec = "\xED\x40";
    edit.SetText(nec + "a");
    edit.SetText(nec + "a");
    QCOMPARE(changes, 1);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "b");
    QCOMPARE(changes, 2);
    QCOMPARE(edit.Text(), nec + "ab");
    edit.SetText(
        "\xFA\x5C"
        "ab");
    QCOMPARE(changes, 3);
    QCOMPARE(edit.text(), Cp932ToQString(nec + "ab"));
  }
};

QTEST_MAIN(WindowFileListTest)
#include "window_file_list_test.moc"
