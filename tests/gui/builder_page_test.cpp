// Page "else", the table builder: Clear, Classify from the clipboard, Save
// under Edit7's name, and the two half-width builds with their busy cursor.
// Expected cells come from the real glyph meter, so the cases hold whatever
// the measuring font gives.
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>

#include "art/text_pane.h"
#include "gui_support.h"
#include "meter/glyph_meter.h"
#include "meter/table_builder.h"
#include "widgets/byte_edit.h"

using namespace mozaikan;
using namespace mozaikan::test;

namespace {

const QString kOk = QStringLiteral("OK ! !");

// Three rows with a unit in every cell; MaxRow 2.
Bytes ThreeRowTable() {
  Bytes file;
  for (int r = 0; r < 3; ++r) {
    file += std::to_string(10 * r);
    for (int k = 0; k < 9; ++k) file += "," + Sj("猫");
    file += "\r\n";
  }
  return file;
}

GlyphMeter& TestMeter() {
  static GlyphMeter* meter = [] {
    auto* m = new GlyphMeter;
    m->SetUp(96);
    return m;
  }();
  return *meter;
}

// The cells after filing the units, in order, into empty cells.
using Cells = std::array<std::array<Bytes, kBiasClasses>, kTableRows>;
Cells Filed(const std::vector<Bytes>& units, int maxRow) {
  Cells cells{};
  for (const Bytes& unit : units)
    cells[TestMeter().GlyphDensity(unit)][TestMeter().GlyphBias(unit, maxRow)] += unit;
  return cells;
}

int UnitsIn(const Cells& cells) {
  size_t bytes = 0;
  for (const auto& row : cells)
    for (const Bytes& cell : row) bytes += cell.size();
  return int(bytes / 2);
}

// The lines of a file saved from the pane.
QStringList Lines(const std::string& path) {
  QStringList lines = Cp932ToQString(ReadFile(path)).split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// The window on page "else", built in the current folder.
struct BuilderPage {
  TForm1 form;
  ByteEdit* edit6 = Control<ByteEdit>(&form, "Edit6");
  ByteEdit* edit7 = Control<ByteEdit>(&form, "Edit7");

  BuilderPage() {
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) qFatal("window not shown");
    form.ShowPage(5);
  }
  void Click(const char* button) {
    QTest::mouseClick(Control<QPushButton>(&form, button), Qt::LeftButton);
  }
};

}  // namespace

class BuilderPageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Clear empties the pane and every cell; the densities and MaxRow stay.
  void clear() {
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", ThreeRowTable());
    BoxRecorder boxes;
    BuilderPage page;
    boxes.boxes.clear();
    page.form.Pane().SetText("x\r\ny");
    page.Click("Button16");
    QVERIFY(page.form.Pane().Empty());
    QCOMPARE(page.form.Table().Candidates, Cells{});
    QCOMPARE(page.form.Table().MaxRow, 2);
    QCOMPARE(page.form.Table().Densities[2], 20);
    QVERIFY(boxes.boxes.empty());
  }

  // Classify pastes the clipboard's first line over Edit6 and files each
  // whole unit, in order, into the cell of its density and class; without
  // text on the clipboard Edit6's own text is classified. Only the text
  // before a line break is taken.
  void classify_data() {
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("edit6");
    QTest::addColumn<QStringList>("boxes");
    const QStringList ok{kOk};
    QTest::newRow("two characters, a letter left over")
        << true << Q("漢字a") << QString() << 1 << Q("漢字a") << ok;
    QTest::newRow("twice") << true << Q("漢字") << QString() << 2 << Q("漢字")
                           << QStringList{kOk, kOk};
    QTest::newRow("first line only")
        << true << Q("漢字\r\n問題") << QString() << 1 << Q("漢字") << ok;
    QTest::newRow("first line only, LF") << true << Q("問\n題") << QString() << 1 << Q("問") << ok;
    QTest::newRow("straddling units") << true << Q("a漢字") << QString() << 1 << Q("a漢字") << ok;
    QTest::newRow("character outside CP932 left out")
        << true << Q("漢\U0001F600字") << QString() << 1 << Q("漢字") << ok;
    QTest::newRow("no text on the clipboard")
        << false << QString() << QString() << 1 << "Edit6" << ok;
    QTest::newRow("no text on the clipboard, a line break pasted into Edit6")
        << false << QString() << Q("漢\n字") << 1 << Q("漢") << ok;
    QTest::newRow("units with a comma left out")
        << true << Q("漢a,字") << QString() << 1 << Q("漢a,字")
        << QStringList{Q("「,」を含む文字 1 個は分類しませんでした"), kOk};
  }

  void classify() {
    QFETCH(bool, hasText);
    QFETCH(QString, clipboard);
    QFETCH(QString, typed);
    QFETCH(int, presses);
    QFETCH(QString, edit6);
    QFETCH(QStringList, boxes);
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", ThreeRowTable());
    BoxRecorder recorder;
    BuilderPage page;
    recorder.boxes.clear();
    page.Click("Button16");
    if (!typed.isEmpty()) page.edit6->setText(typed);
    if (hasText)
      QGuiApplication::clipboard()->setText(clipboard);
    else
      QGuiApplication::clipboard()->clear();
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(held && held->hasText(), hasText);
    for (int i = 0; i < presses; ++i) page.Click("Button17");
    QCOMPARE(Cp932ToQString(page.edit6->Text()), edit6);
    QCOMPARE(recorder.Texts(), boxes);
    QCOMPARE(recorder.boxes.back().kind, MessageBoxes::Kind::Plain);

    std::vector<Bytes> units;
    const Bytes text = page.edit6->Text();
    for (int i = 0; i < presses; ++i)
      for (size_t k = 0; k + 1 < text.size(); k += 2)
        if (text.substr(k, 2).find(',') == Bytes::npos) units.push_back(text.substr(k, 2));
    QCOMPARE(page.form.Table().Candidates, Filed(units, 2));
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // Save adds rows 0 to 50, numbered by their index, after the pane's lines
  // and writes the whole pane to Edit7's name with ".dll"; the pane keeps
  // them, so a second press writes the rows twice.
  void save() {
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", ThreeRowTable());
    BoxRecorder boxes;
    BuilderPage page;
    boxes.boxes.clear();
    QGuiApplication::clipboard()->setText(Q("漢"));
    page.Click("Button16");
    page.Click("Button17");
    page.Click("Button18");
    const QStringList lines = Lines(dir / "Edit7.dll");
    QCOMPARE(lines.size(), 51);
    for (int r = 0; r <= 50; ++r) QVERIFY(lines[r].startsWith(QString::number(r) + ","));
    const int d = TestMeter().GlyphDensity(Sj("漢"));
    QVERIFY(lines[d].contains(Q("漢")));
    QCOMPARE(lines[50], QStringLiteral("50,,,,,,,,,"));
    QCOMPARE(page.form.Pane().Count(), 51);
    page.Click("Button18");
    QCOMPARE(Lines(dir / "Edit7.dll"), lines + lines);
    QCOMPARE(boxes.Texts(), QStringList{kOk});
  }

  // A name that cannot be created: the error names the file; the pane keeps
  // the rows added for it.
  void saveFails() {
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", ThreeRowTable());
    BoxRecorder boxes;
    BuilderPage page;
    boxes.boxes.clear();
    page.edit7->setText(QStringLiteral("no folder/x"));
    page.Click("Button18");
    QCOMPARE(boxes.Texts(), QStringList{Q("ファイル no folder/x.dll を作成できません")});
    QCOMPARE(page.form.Pane().Count(), 51);
  }

  // Each build clears the table, names its file in Edit7, files every
  // ordered pair of its set (the pair of two spaces first), writes the 51
  // rows and ends with "OK ! !". The cursor is busy while it runs and
  // restored before the message.
  void halfWidthBuild_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("katakana") << "Button4" << 1 << "Han_kana.txt";
    QTest::newRow("letters, digits and signs") << "Button3" << 2 << "Han_abcd.txt";
  }

  void halfWidthBuild() {
    QFETCH(QString, button);
    QFETCH(int, kind);
    QFETCH(QString, name);
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", ThreeRowTable());
    BoxRecorder boxes;
    BuilderPage page;
    boxes.boxes.clear();
    page.form.Pane().SetText("old");
    bool busyWhileNaming = false;
    page.edit7->SetChangeHandler([&] {
      busyWhileNaming = QGuiApplication::overrideCursor() &&
                        QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    bool busyAtMessage = true;
    MessageBoxes::SetHandler([&](MessageBoxes::Kind, const QString&, const QString& text) {
      boxes.boxes.push_back({MessageBoxes::Kind::Plain, QString(), text});
      busyAtMessage = QGuiApplication::overrideCursor() != nullptr;
      return true;
    });
    page.Click(button.toLatin1().constData());
    QCOMPARE(boxes.Texts(), QStringList{kOk});
    QVERIFY(busyWhileNaming);
    QVERIFY(!busyAtMessage);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(Cp932ToQString(page.edit7->Text()), name);

    const std::string file = dir / (name.toStdString() + ".dll");
    const QStringList lines = Lines(file);
    QCOMPARE(lines.size(), 51);
    QVERIFY(lines[0].startsWith(QStringLiteral("0,  ")));
    QCOMPARE(page.form.Pane().Text(), ReadFile(file));
    const std::string_view set = HalfWidthSet(kind);
    const Cells& cells = page.form.Table().Candidates;
    QCOMPARE(UnitsIn(cells), int(set.size() * set.size()));
    QCOMPARE(cells[0][0].substr(0, 2), Bytes("  "));
    for (const Bytes& cell : cells[0]) QCOMPARE(cell.find(Sj("猫")), Bytes::npos);
  }

  // A build whose file cannot be written shows the error and no "OK ! !";
  // one whose measuring fails (a table of one row leaves the classifier
  // dividing 0 by 0 for the blank first pair) stops there and writes nothing. Either
  // way the cursor is restored.
  void halfWidthBuildFails_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("blockFile");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("units");
    QTest::newRow("file cannot be written")
        << QByteArray(ThreeRowTable().c_str()) << true
        << Q("ファイル Han_kana.txt.dll を作成できません") << 56 * 56;
    QTest::newRow("table of one row")
        << QByteArray("0,,,,,,,,,\r\n") << false << Q("不正な浮動小数点数演算命令") << 0;
  }

  void halfWidthBuildFails() {
    QFETCH(QByteArray, table);
    QFETCH(bool, blockFile);
    QFETCH(QString, error);
    QFETCH(int, units);
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", table.toStdString());
    BoxRecorder boxes;
    BuilderPage page;
    boxes.boxes.clear();
    if (blockFile) QDir().mkdir(QStringLiteral("Han_kana.txt.dll"));
    page.Click("Button4");
    QCOMPARE(boxes.Texts(), QStringList{error});
    QCOMPARE(boxes.boxes[0].kind, MessageBoxes::Kind::Error);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(Cp932ToQString(page.edit7->Text()), QStringLiteral("Han_kana.txt"));
    QCOMPARE(UnitsIn(page.form.Table().Candidates), units);
    QCOMPARE(QFileInfo(QStringLiteral("Han_kana.txt.dll")).isFile(), false);
  }
};

QTEST_MAIN(BuilderPageTest)
#include "builder_page_test.moc"
