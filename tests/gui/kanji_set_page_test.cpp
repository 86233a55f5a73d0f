// Page "Kanji_set": the unit of the input line chosen by its number, the
// measured lookup and its row, the legend picture and its clicks, Add, and
// Save or the builder page for the access code setting.
//
// The tables are built for each case from densities the real glyph meter
// measures, so the cases hold whatever the measuring font gives. Lookups are
// counted by the message "変更不可" of a table in which no density has an
// editable row: every lookup then ends with exactly one.
#include "meter/gui/kanji_set_page.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <array>
#include <optional>

#include "gui_support.h"
#include "meter/glyph_meter.h"
#include "meter/gui/legend_picture.h"
#include "widgets/byte_edit.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/spin_edit.h"

using namespace mozaikan;
using namespace mozaikan::test;

namespace {

const QString kRefused = QString::fromUtf8("変更不可");
const QString kAlreadyIn = QString::fromUtf8("既に組み込まれています。");
const QString kNoComma = QString::fromUtf8("「,」を含む文字は登録できません");

// The cell of row r and class k in the tables of these tests: a full-width
// letter for the row and a full-width digit for the class, unique per cell.
Bytes Cell(int r, int k) { return QStringToCp932(QString(QChar(0xFF21 + r)) + QChar(0xFF10 + k)); }

// A table file whose row r is headed by densities[r].
Bytes TableFile(const std::vector<int>& densities) {
  Bytes file;
  for (size_t r = 0; r < densities.size(); ++r) {
    file += std::to_string(densities[r]);
    for (int k = 0; k < 9; ++k) file += "," + Cell(int(r), k);
    file += "\r\n";
  }
  return file;
}

// Rows 0 and 1 only: no density has an editable row.
Bytes RefusingTable() { return TableFile({0, 1}); }

struct Measured {
  int density;
  int biasClass;
};

// What the real meter gives for a text with a table of maxRow.
Measured Measure(const char* utf8, int maxRow) {
  static GlyphMeter* meter = [] {
    auto* m = new GlyphMeter;
    m->SetUp(96);
    return m;
  }();
  const Bytes text = Sj(utf8);
  return {meter->GlyphDensity(text), meter->GlyphBias(text, maxRow)};
}

// The window on page "Kanji_set", built in the current folder.
struct KanjiPage {
  TForm1 form;
  ByteEdit* edit4 = Control<ByteEdit>(&form, "Edit4");
  ByteEdit* edit1 = Control<ByteEdit>(&form, "Edit1");
  ByteEdit* edit3 = Control<ByteEdit>(&form, "Edit3");
  SpinEdit* spin = Control<SpinEdit>(&form, "SpinEdit1");
  Panel* density = Control<Panel>(&form, "Panel2");
  Panel* biasClass = Control<Panel>(&form, "Panel4");
  Panel* heldRow = Control<Panel>(&form, "Panel5");
  ImageView* legend = Control<ImageView>(&form, "Image2");

  KanjiPage() {
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) qFatal("window not shown");
    form.ShowPage(3);
  }
  // The user's edits of a field: replacing its whole text, or appending.
  static void Type(ByteEdit* edit, const char* utf8) { edit->setText(Q(utf8)); }
  static void Append(ByteEdit* edit, const char* utf8) {
    edit->end(false);
    edit->insert(Q(utf8));
  }
  void TypeNumber(const char* number) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, number);
  }
  void Click(const char* button) {
    QTest::mouseClick(Control<QPushButton>(&form, button), Qt::LeftButton);
  }
  void ClickLegend(int x) {
    QTest::mouseMove(legend, QPoint(x, 30));
    QTest::mouseClick(legend, Qt::LeftButton, {}, QPoint(x, 30));
  }
};

// The legend as its table gives it: for class k the quadrants TL TR BL BR of
// the first pictogram and, for classes 5 to 8, of the second one; 1 black,
// 0 pale cyan.
struct LegendClass {
  int first[4];
  std::optional<std::array<int, 4>> second;
};
const LegendClass kLegend[9] = {
    {{1, 1, 1, 1}, {}},
    {{1, 0, 1, 0}, {}},
    {{0, 1, 0, 1}, {}},
    {{1, 1, 0, 0}, {}},
    {{0, 0, 1, 1}, {}},
    {{1, 0, 0, 0}, {{1, 1, 1, 0}}},
    {{0, 1, 0, 0}, {{1, 1, 0, 1}}},
    {{0, 0, 1, 0}, {{1, 0, 1, 1}}},
    {{0, 0, 0, 1}, {{0, 1, 1, 1}}},
};

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kCyan = 0xFFCCFFFF;

}  // namespace

class KanjiSetPageTest : public QObject {
  Q_OBJECT

  QTemporaryDir config_;

  QString SettingsFile() const { return config_.path() + "/Mozaikan/Mozaikan.conf"; }

 private Q_SLOTS:
  // The access code setting is read from a scratch folder, never from the
  // user's own settings.
  void initTestCase() {
    QVERIFY(config_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
    QSettings probe(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"));
    QCOMPARE(probe.fileName(), SettingsFile());
  }

  // Whatever Edit4 held, the unit its number selects is bytes 2n - 1 and 2n,
  // whether or not they make a character.
  void unitByNumber_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QByteArray>("unit");
    QTest::newRow("third of five") << Q("漢字を入力") << "3" << QByteArray(Sj("を").c_str());
    QTest::newRow("two letters then a character")
        << Q("ab漢") << "2" << QByteArray(Sj("漢").c_str());
    QTest::newRow("straddling two characters")
        << Q("a漢字") << "2" << QByteArray((Sj("漢").substr(1) + Sj("字").substr(0, 1)).c_str());
    QTest::newRow("last byte of an odd length") << Q("漢a") << "2" << QByteArray("a");
    QTest::newRow("beyond the text") << Q("漢字") << "3" << QByteArray();
  }

  void unitByNumber() {
    QFETCH(QString, line);
    QFETCH(QString, number);
    QFETCH(QByteArray, unit);
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", RefusingTable());
    BoxRecorder boxes;
    KanjiPage page;
    page.edit4->setText(line);
    page.TypeNumber(number.toLatin1().constData());
    QCOMPARE(QByteArray::fromStdString(page.edit1->Text()), unit);
  }

  // Editing Edit4 sets the number back to 1 against the maximum it still
  // has, then the maximum to the number of whole units; a lookup runs only
  // when Edit1 gets another text.
  void unitChain_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("lookups");
    const QString place = Q("漢字を入力する場所");
    QTest::newRow("replaced by one character")
        << place << "1" << false << Q("問") << Q("問") << 1 << 1;
    QTest::newRow("appended, number 1") << place << "1" << true << Q("です") << Q("漢") << 11 << 0;
    QTest::newRow("appended, number 3") << place << "3" << true << Q("です") << Q("漢") << 11 << 1;
    QTest::newRow("appended, number 3, third unit as the first")
        << Q("漢字漢") << "3" << true << Q("字") << Q("漢") << 4 << 0;
    QTest::newRow("emptied") << place << "1" << false << QString() << QString() << 0 << 1;
  }

  void unitChain() {
    QFETCH(QString, start);
    QFETCH(QString, number);
    QFETCH(bool, append);
    QFETCH(QString, typed);
    QFETCH(QString, unit);
    QFETCH(int, maximum);
    QFETCH(int, lookups);
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", RefusingTable());
    BoxRecorder boxes;
    KanjiPage page;
    page.edit4->setText(start);
    page.TypeNumber(number.toLatin1().constData());
    page.form.setFocus();
    boxes.boxes.clear();
    if (append) {
      page.edit4->end(false);
      page.edit4->insert(typed);
    } else {
      page.edit4->setText(typed);
    }
    QCOMPARE(Cp932ToQString(page.edit1->Text()), unit);
    QCOMPARE(page.spin->Text(), QStringLiteral("1"));
    QCOMPARE(page.spin->MaxValue(), maximum);
    QCOMPARE(boxes.Texts(), QStringList(lookups, kRefused));
    if (typed.isEmpty()) {
      // The empty text has no ink: density 0, class 0.
      QCOMPARE(page.density->Caption(), QStringLiteral("0"));
      QCOMPARE(page.biasClass->Caption(), QStringLiteral("0"));
    }
  }

  // After an emptied line the maximum is 0, so the next text sets the
  // number to 0, which selects the first unit.
  void numberAfterAnEmptyLine() {
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", RefusingTable());
    BoxRecorder boxes;
    KanjiPage page;
    page.edit4->setText(QString());
    boxes.boxes.clear();
    page.edit4->setText(Q("問題"));
    QCOMPARE(page.spin->Text(), QStringLiteral("0"));
    QCOMPARE(page.spin->MaxValue(), 2);
    QCOMPARE(page.edit1->Text(), Sj("問"));
    QCOMPARE(boxes.Texts(), QStringList(1, kRefused));
  }

  // The start-up lookup of "漢" with tables that cannot serve it: no rows
  // at all, and one row, which leaves the bias classifier dividing by zero
  // before anything is shown.
  void startUpLookupFails_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("candidates");
    QTest::newRow("empty table") << QByteArray() << kRefused << int(MessageBoxes::Kind::Plain)
                                 << QString::number(Measure("漢", -1).density) << QString();
    QTest::newRow("one row") << QByteArray(TableFile({32}).c_str()) << Q("0 による浮動小数点数除算")
                             << int(MessageBoxes::Kind::Error) << "Panel2"
                             << "Edit3";
  }

  void startUpLookupFails() {
    QFETCH(QByteArray, file);
    QFETCH(QString, box);
    QFETCH(int, kind);
    QFETCH(QString, density);
    QFETCH(QString, candidates);
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", file.toStdString());
    BoxRecorder boxes;
    TForm1 form;
    QCOMPARE(boxes.Texts(), QStringList{box});
    QCOMPARE(int(boxes.boxes[0].kind), kind);
    QCOMPARE(form.PageIndex(), 0);
    QCOMPARE(Control<ByteEdit>(&form, "Edit1")->Text(), Sj("漢"));
    QCOMPARE(Control<Panel>(&form, "Panel2")->Caption(), density);
    QCOMPARE(Cp932ToQString(Control<ByteEdit>(&form, "Edit3")->Text()), candidates);
    QVERIFY(Control<Panel>(&form, "Panel5")->Caption().toInt() < 2);
  }

  // The first row with the measured density serves the lookup; rows 0 and 1
  // are refused even when a later row matches, and Add then does nothing.
  void lookupRow_data() {
    const int d = Measure("漢", 3).density;
    QVERIFY(d > 1);
    QTest::addColumn<std::vector<int>>("densities");
    QTest::addColumn<int>("row");
    QTest::newRow("first of two equal rows") << std::vector<int>{0, 1, d, d} << 2;
    QTest::newRow("found at row 1") << std::vector<int>{0, d, d, d} << -1;
    QTest::newRow("found at row 0") << std::vector<int>{d, 1, d, d} << -1;
    QTest::newRow("no row") << std::vector<int>{0, 1, d + 1, d - 1} << -1;
  }

  void lookupRow() {
    QFETCH(std::vector<int>, densities);
    QFETCH(int, row);
    const Measured m = Measure("漢", 3);
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", TableFile(densities));
    BoxRecorder boxes;
    KanjiPage page;
    QCOMPARE(page.form.CellSize(), 133);
    QCOMPARE(page.edit1->Text(), Sj("漢"));
    QCOMPARE(page.density->Caption(), QString::number(m.density));
    QCOMPARE(page.biasClass->Caption(), QString::number(m.biasClass));
    if (row >= 2) {
      QVERIFY(boxes.boxes.empty());
      QCOMPARE(page.edit3->Text(), Cell(row, m.biasClass));
      QCOMPARE(page.heldRow->Caption(), QString::number(row));
      return;
    }
    QCOMPARE(boxes.Texts(), QStringList{kRefused});
    QCOMPARE(boxes.boxes[0].kind, MessageBoxes::Kind::Plain);
    QCOMPARE(page.edit3->Text(), Bytes());
    const auto before = page.form.Table().Candidates;
    page.Type(page.edit3, "一");
    page.Click("Button6");
    QCOMPARE(page.form.Table().Candidates, before);
    QCOMPARE(page.edit3->Text(), Sj("一"));
    QCOMPARE(boxes.boxes.size(), size_t(1));
  }

  // A click on the legend picks the class of the column under the pointer
  // and looks up the density measured again; Add then files into that class.
  void legendClick_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("biasClass");
    QTest::newRow("x 0") << 0 << 0;
    QTest::newRow("x 119") << 119 << 5;
    QTest::newRow("x 120") << 120 << 6;
    QTest::newRow("x 179") << 179 << 8;
  }

  void legendClick() {
    QFETCH(int, x);
    QFETCH(int, biasClass);
    const int d = Measure("漢", 2).density;
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", TableFile({0, 1, d}));
    BoxRecorder boxes;
    KanjiPage page;
    page.density->SetCaption(QString());
    page.ClickLegend(x);
    QCOMPARE(Control<KanjiSetPage>(&page.form, "Kanji_set")->LegendX(), x);
    QCOMPARE(page.biasClass->Caption(), QString::number(biasClass));
    QCOMPARE(page.density->Caption(), QString::number(d));
    QCOMPARE(page.edit3->Text(), Cell(2, biasClass));
    page.Click("Button6");
    QCOMPARE(page.form.Table().Candidates[2][biasClass], Sj("漢") + Cell(2, biasClass));
    QVERIFY(boxes.boxes.empty());
  }

  // The first click on the legend, while another control has the focus,
  // picks the column clicked (the focus it takes does not move the pointer);
  // keyboard focus then starts at that column.
  void legendFirstClickAndTheKeyboard() {
    const int d = Measure("漢", 2).density;
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", TableFile({0, 1, d}));
    BoxRecorder boxes;
    KanjiPage page;
    page.edit4->setFocus();
    QVERIFY(page.edit4->hasFocus());
    page.ClickLegend(130);
    QVERIFY(page.legend->hasFocus());
    QCOMPARE(page.biasClass->Caption(), QStringLiteral("6"));
    page.edit4->setFocus();
    page.legend->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page.legend, Qt::Key_Space);
    QCOMPARE(page.biasClass->Caption(), QStringLiteral("6"));
    QTest::keyClick(page.legend, Qt::Key_Right);
    QTest::keyClick(page.legend, Qt::Key_Space);
    QCOMPARE(page.biasClass->Caption(), QStringLiteral("7"));
    QVERIFY(boxes.boxes.empty());
  }

  // Add puts the unit in front and stores Edit3's whole text as the user
  // left it; the same unit again is refused.
  void addTwice() {
    const Measured m = Measure("漢", 2);
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", TableFile({0, 1, m.density}));
    BoxRecorder boxes;
    KanjiPage page;
    QCOMPARE(page.edit3->Text(), Cell(2, m.biasClass));
    page.Type(page.edit3, "一二");
    page.Click("Button6");
    QCOMPARE(page.edit3->Text(), Sj("漢一二"));
    QCOMPARE(page.form.Table().Candidates[2][m.biasClass], Sj("漢一二"));
    QVERIFY(boxes.boxes.empty());
    page.Click("Button6");
    QCOMPARE(boxes.Texts(), QStringList{kAlreadyIn});
    QCOMPARE(boxes.boxes[0].kind, MessageBoxes::Kind::Plain);
    QCOMPARE(page.edit3->Text(), Sj("漢一二"));
    QCOMPARE(page.form.Table().Candidates[2][m.biasClass], Sj("漢一二"));
  }

  // Refusals of Add: the byte search finds a unit across the boundary of two
  // units, and no comma or line break may enter a cell, from the unit or
  // from Edit3 (a pasted line break stays in a field).
  void addRefused_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("candidates");
    QTest::addColumn<QString>("box");
    QTest::newRow("found across two units") << "ab"
                                            << "xaby" << kAlreadyIn;
    QTest::newRow("comma in the unit") << "a," << Q("一") << kNoComma;
    QTest::newRow("comma in the candidates") << Q("漢") << Q("一,二") << kNoComma;
    QTest::newRow("line break in the candidates")
        << Q("漢") << Q("一\n二") << Q("改行などの制御文字を含む文字は登録できません");
  }

  void addRefused() {
    QFETCH(QString, unit);
    QFETCH(QString, candidates);
    QFETCH(QString, box);
    const int d = Measure(unit.toUtf8().constData(), 2).density;
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", TableFile({0, 1, d}));
    BoxRecorder boxes;
    KanjiPage page;
    page.edit1->setText(unit);
    QCOMPARE(page.heldRow->Caption(), QStringLiteral("2"));
    page.edit3->setText(candidates);
    boxes.boxes.clear();
    const auto before = page.form.Table().Candidates;
    page.Click("Button6");
    QCOMPARE(boxes.Texts(), QStringList{box});
    QCOMPARE(Cp932ToQString(page.edit3->Text()), candidates);
    QCOMPARE(page.form.Table().Candidates, before);
  }

  // Save writes rows 0 to MaxRow under their densities to "MSG.dll", in
  // place of the old file, which it keeps as "MSG.dll.bak" (one generation),
  // and leaves the text pane empty.
  void save() {
    const Measured m = Measure("漢", 2);
    WorkingDir dir;
    const Bytes file = TableFile({0, 1, m.density});
    WriteFile(dir / "MSG.dll", file);
    BoxRecorder boxes;
    KanjiPage page;
    page.Click("Button6");
    page.form.Pane().SetText("x\r\ny");
    page.Click("Button8");
    Bytes expected = file;
    expected.insert(expected.find(Cell(2, m.biasClass)), Sj("漢"));
    QCOMPARE(ReadFile(dir / "MSG.dll"), expected);
    QCOMPARE(ReadFile(dir / "MSG.dll.bak"), file);
    QVERIFY(page.form.Pane().Empty());
    QCOMPARE(QDir(QString::fromStdString(dir.Path())).entryList(QDir::Files | QDir::Hidden),
             QStringList({"MSG.dll", "MSG.dll.bak"}));
    page.Click("Button8");
    QCOMPARE(ReadFile(dir / "MSG.dll.bak"), expected);
    QVERIFY(boxes.boxes.empty());
  }

  // A backup that cannot be written stops Save before "MSG.dll" is touched.
  void saveKeepsTheTableWhenTheBackupFails() {
    const Measured m = Measure("漢", 2);
    WorkingDir dir;
    const Bytes file = TableFile({0, 1, m.density});
    WriteFile(dir / "MSG.dll", file);
    QDir().mkdir("MSG.dll.bak");
    BoxRecorder boxes;
    KanjiPage page;
    page.Click("Button6");
    page.Click("Button8");
    QCOMPARE(boxes.Texts(), QStringList{Q("ファイル MSG.dll.bak を作成できません")});
    QCOMPARE(ReadFile(dir / "MSG.dll"), file);
  }

  // A file that cannot be replaced: the error names it, and the pane keeps
  // the rows staged for it.
  void saveFails() {
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", RefusingTable());
    BoxRecorder boxes;
    KanjiPage page;
    QFile::remove("MSG.dll");
    QDir().mkdir("MSG.dll");
    boxes.boxes.clear();
    page.Click("Button8");
    QCOMPARE(boxes.Texts(), QStringList{Q("ファイル MSG.dll を作成できません")});
    QCOMPARE(page.form.Pane().Count(), 2);
  }

  // The input line holding the access code opens page "else" and saves
  // nothing; the code is the setting of the settings file, read at each
  // press, "Tanbeiku" when it is missing; an empty setting opens nothing.
  void accessCode_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("opens");
    const QByteArray changed = "[builder]\naccessCode=" + Q("開けゴマ").toUtf8() + "\n";
    QTest::newRow("default code") << QByteArray() << "Tanbeiku" << true;
    QTest::newRow("default code, other case") << QByteArray() << "tanbeiku" << false;
    QTest::newRow("default code and more") << QByteArray() << "Tanbeiku " << false;
    QTest::newRow("changed code") << changed << Q("開けゴマ") << true;
    QTest::newRow("changed code, the default typed") << changed << "Tanbeiku" << false;
    QTest::newRow("code with a comma")
        << QByteArray("[builder]\naccessCode=Open, Sesame\n") << "Open, Sesame" << true;
    QTest::newRow("empty code, empty line")
        << QByteArray("[builder]\naccessCode=\n") << "" << false;
  }

  void accessCode() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, line);
    QFETCH(bool, opens);
    WorkingDir dir;
    WriteFile(dir / "MSG.dll", RefusingTable());
    BoxRecorder boxes;
    KanjiPage page;
    // Written after the window is built: the code is read when Save is pressed.
    QDir().mkpath(config_.path() + "/Mozaikan");
    QFile::remove(SettingsFile());
    if (!settings.isEmpty()) WriteFile(SettingsFile().toStdString(), settings.toStdString());
    page.form.Table().ReplaceCell(0, 0, Sj("猫"));
    page.form.Pane().SetText("kept");
    page.edit4->setText(line);
    boxes.boxes.clear();
    page.Click("Button8");
    QCOMPARE(page.form.PageIndex(), opens ? 5 : 3);
    QCOMPARE(ReadFile(dir / "MSG.dll") == RefusingTable(), opens);
    QCOMPARE(page.form.Pane().Text(), opens ? Bytes("kept") : Bytes());
    QVERIFY(boxes.boxes.empty());
    QFile::remove(SettingsFile());
  }

  // Panel3's font, 21 pixels of "ＭＳ ゴシック", is the font of the five
  // controls inside it.
  void measurementFrameFont() {
    WorkingDir dir;
    BoxRecorder boxes;
    TForm1 form;
    for (const char* name : {"Edit3", "Panel2", "Panel4", "Label1", "Label2"}) {
      const QFont font = Control<QWidget>(&form, name)->font();
      QCOMPARE(font.family(), Q("ＭＳ ゴシック"));
      QCOMPARE(font.pixelSize(), 21);
    }
  }

  // The legend, pixel by pixel: the squares of every pictogram in their
  // colours, white lines between them and white around them; the digits and
  // the caption in black within their boxes.
  void legendPicture() {
    const QImage legend = LegendPicture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(legend.size(), QSize(180, 55));
    // What each pixel may be: 'w' white, or black or white in a text box.
    QImage expected(180, 55, QImage::Format_RGB32);
    expected.fill(kWhite);
    std::vector<std::pair<QRect, QString>> textBoxes;
    for (int k = 0; k < 9; ++k) {
      const int left = 20 * k;
      const auto pictogram = [&](int top, const int* quadrants) {
        const QPoint corners[4] = {
            {left + 1, top}, {left + 10, top}, {left + 1, top + 9}, {left + 10, top + 9}};
        for (int q = 0; q < 4; ++q)
          for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
              expected.setPixel(corners[q] + QPoint(x, y), quadrants[q] ? kBlack : kCyan);
      };
      pictogram(16, kLegend[k].first);
      if (kLegend[k].second) pictogram(37, kLegend[k].second->data());
      textBoxes.push_back({QRect(QPoint(left + 6, 1), QPoint(left + 13, 13)), QString::number(k)});
    }
    textBoxes.push_back({QRect(QPoint(6, 38), QPoint(52, 52)), Q("偏り型")});

    for (int y = 0; y < 55; ++y)
      for (int x = 0; x < 180; ++x) {
        const QRgb pixel = legend.pixel(x, y);
        bool inText = false;
        for (const auto& [box, text] : textBoxes) inText = inText || box.contains(x, y);
        if (inText && expected.pixel(x, y) == kWhite) {
          QVERIFY2(pixel == kWhite || pixel == kBlack,
                   qPrintable(QString("text pixel %1,%2 is %3").arg(x).arg(y).arg(pixel, 0, 16)));
          continue;
        }
        QVERIFY2(pixel == expected.pixel(x, y),
                 qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(pixel, 0, 16)));
      }
    // Each digit and the caption leave ink; a digit starts 6 to 8 pixels
    // from its column's edge.
    for (const auto& [box, text] : textBoxes) {
      int firstInk = -1;
      for (int x = box.left(); x <= box.right() && firstInk < 0; ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
          if (legend.pixel(x, y) == kBlack) {
            firstInk = x;
            break;
          }
      QVERIFY2(firstInk >= 0, qPrintable(text));
      if (text.size() == 1) QVERIFY2(firstInk - box.left() <= 2, qPrintable(text));
    }
  }

  // Image2 shows the legend at its size, its white parts letting the page
  // show through.
  void legendShownTransparent() {
    WorkingDir dir;
    BoxRecorder boxes;
    TForm1 form;
    form.show();
    form.ShowPage(3);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* legend = Control<ImageView>(&form, "Image2");
    QCOMPARE(legend->size(), QSize(180, 55));
    QCOMPARE(legend->Picture(), LegendPicture());
    QWidget* page = legend->parentWidget();
    const QImage shown = page->grab().toImage();
    const QRgb background = shown.pixel(2, 2);
    QVERIFY(background != kWhite);
    const QPoint origin = legend->pos();
    QCOMPARE(shown.pixel(origin + QPoint(0, 0)), background);  // white corner
    QCOMPARE(shown.pixel(origin + QPoint(1, 16)), kBlack);     // class 0, TL
    QCOMPARE(shown.pixel(origin + QPoint(30, 16)), kCyan);     // class 1, TR
  }
};

QTEST_MAIN(KanjiSetPageTest)
#include "kanji_set_page_test.moc"
