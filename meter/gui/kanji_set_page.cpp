// Setting a control's text from code runs its change handler nested inside
// the setting, so the handlers below call one another: Edit4Change sets
// SpinEdit1 (SpinEdit1Change) and Edit1 (Edit1Change, the lookup), and a
// lookup runs only when Edit1's text really changes.
#include "meter/gui/kanji_set_page.h"

#include <QString>
#include <algorithm>
#include <utility>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/error.h"
#include "base/file_system.h"
#include "meter/glyph_meter.h"
#include "meter/gui/access_code.h"
#include "meter/gui/legend_picture.h"
#include "table/glyph_table.h"
#include "widgets/byte_edit.h"
#include "widgets/image_view.h"
#include "widgets/message_boxes.h"
#include "widgets/panel.h"
#include "widgets/program_fonts.h"
#include "widgets/spin_edit.h"

namespace mozaikan {
namespace {

constexpr auto kLowered = Panel::Bevel::Lowered;
constexpr auto kRaised = Panel::Bevel::Raised;
constexpr auto kNone = Panel::Bevel::None;

constexpr ControlRow kControls[] = {
    PanelRow("Panel3", kOnPage, {8, 72, 553, 89}, "")
        .Bevels(kLowered, kRaised)
        .InFont(kGothic, 21)
        .Named("濃度と偏り"),
    EditRow("Edit3", "Panel3", {112, 32, 433, 29}, "Edit3").Named("候補の漢字"),
    PanelRow("Panel2", "Panel3", {56, 8, 49, 33}, "Panel2").Bevels(kLowered, kNone),
    PanelRow("Panel4", "Panel3", {56, 48, 49, 33}, "Panel4").Bevels(kLowered, kNone),
    LabelRow("Label1", "Panel3", {8, 16, 44, 21}, "濃度").Explains("Panel2"),
    LabelRow("Label2", "Panel3", {8, 56, 44, 21}, "偏り").Explains("Panel4"),
    EditRow("Edit1", kOnPage, {8, 168, 41, 24}, "Edit1").InFont(kGothic, 16).Named("選んだ漢字"),
    ButtonRow("Button1", kOnPage, {264, 16, 75, 25}, "Button1").Hidden(),
    ButtonRow("Button6", kOnPage, {288, 232, 75, 25}, "追加"),
    ButtonRow("Button8", kOnPage, {384, 232, 75, 25}, "保存"),
    PanelRow("Panel5", kOnPage, {376, 16, 41, 33}, "Panel5").Bevels(kRaised, kNone).Hidden(),
    SpinEditRow("SpinEdit1", kOnPage, {64, 168, 49, 26}, 1, 1),
    EditRow("Edit4", kOnPage, {8, 200, 553, 24}, "Edit4")
        .InFont(kGothic, 16)
        .Named("漢字を入力する場所"),
    ImageRow("Image2", kOnPage, {16, 8, 180, 55})
        .Named("偏りの凡例")
        .Described("九つの偏りの分類。矢印キーで選び、スペースキーで決める"),
    LabelRow("Label3", kOnPage, {120, 172, 80, 16}, "個めの漢字").Explains("SpinEdit1"),
};

// The legend's columns, one for each bias class.
constexpr int kLegendColumn = 20;

// A panel's caption read as a decimal number; -1 when it is none.
int CaptionNumber(const Panel* panel) {
  bool ok = false;
  const int number = panel->Caption().toInt(&ok);
  return ok ? number : -1;
}

// The first row of the table with that density value, or -1.
int FirstRowOfDensity(const GlyphTable& table, int32_t density) {
  for (int i = 0; i <= table.MaxRow && i < kTableRows; ++i)
    if (table.Densities[i] == density) return i;
  return -1;
}

}  // namespace

KanjiSetPage::KanjiSetPage(QStackedWidget* notebook, const PageContext& shared, GlyphTable& table,
                           GlyphMeter& meter, std::function<void()> showBuilderPage)
    : WindowPage(notebook, "Kanji_set", shared, kControls),
      table_(table),
      meter_(meter),
      showBuilderPage_(std::move(showBuilderPage)),
      Edit1(Find<ByteEdit>("Edit1")),
      Edit3(Find<ByteEdit>("Edit3")),
      Edit4(Find<ByteEdit>("Edit4")),
      SpinEdit1(Find<SpinEdit>("SpinEdit1")),
      Panel2(Find<Panel>("Panel2")),
      Panel4(Find<Panel>("Panel4")),
      Panel5(Find<Panel>("Panel5")),
      Image2(Find<ImageView>("Image2")) {
  Image2->SetAutoSize(true);
  Image2->SetTransparent(true);
  Image2->SetPicture(LegendPicture());
  // The legend is chosen by the arrow keys too. It takes the focus only
  // after the page has set its Tab order, so Tab reaches it last.
  Image2->SetKeyColumns(kLegendColumn);
  Connect();
}

void KanjiSetPage::Connect() {
  Edit4->SetChangeHandler([this] { Edit4Change(); });
  SpinEdit1->SetChangeHandler([this] { SpinEdit1Change(); });
  Edit1->SetChangeHandler([this] { Edit1Change(); });
  OnClick("Button1", [this] { Button1Click(); });
  connect(Image2, &ImageView::PointerMoved, this, [this](int x, int y) { Image2MouseMove(x, y); });
  connect(Image2, &ImageView::Clicked, this, AsUserEvent([this] { Image2Click(); }));
  OnClick("Button6", [this] { Button6Click(); });
  OnClick("Button8", [this] { Button8Click(); });
}

void KanjiSetPage::ShowPrompt() { Edit4->SetText(Cp932FromUtf8("漢字を入力する場所")); }

void KanjiSetPage::Edit4Change() {
  // The value goes back to 1 against the maximum the spin edit still has;
  // only then does the maximum follow the new text.
  SpinEdit1->SetValue(1);
  SpinEdit1->SetMaxValue(static_cast<int>(Edit4->Text().size() / 2));
  Edit1->SetText(UnitAt(Edit4->Text(), SpinEdit1->Value()));
}

void KanjiSetPage::SpinEdit1Change() { Edit1->SetText(UnitAt(Edit4->Text(), SpinEdit1->Value())); }

void KanjiSetPage::Edit1Change() { Button1Click(); }

void KanjiSetPage::Button1Click() {
  const int32_t biasClass = meter_.GlyphBias(Edit1->Text(), table_.MaxRow);
  Panel4->SetCaption(QString::number(biasClass));
  LookUpRow(biasClass);
}

void KanjiSetPage::LookUpRow(int32_t biasClass) {
  const int32_t density = meter_.GlyphDensity(Edit1->Text());
  Panel2->SetCaption(QString::number(density));
  const int row = FirstRowOfDensity(table_, density);
  if (row >= 2) {
    Edit3->SetText(table_.Candidates[row][biasClass]);
    Panel5->SetCaption(QString::number(row));
    return;
  }
  MessageBoxes::ShowMessage(&shared_.window, Cp932FromUtf8("変更不可"));
  Edit3->SetText(Bytes());
  Panel5->SetCaption(QString());
}

void KanjiSetPage::Image2MouseMove(int X, int /*Y*/) { legendX_ = X; }

void KanjiSetPage::Image2Click() {
  // A pointer last seen beyond the picture's edge (moved there with the
  // button held) still picks a class.
  const int32_t biasClass = std::clamp<int32_t>(legendX_ / kLegendColumn, 0, kBiasClasses - 1);
  Panel4->SetCaption(QString::number(biasClass));
  LookUpRow(biasClass);
}

void KanjiSetPage::Button6Click() {
  const int row = CaptionNumber(Panel5);
  const int biasClass = CaptionNumber(Panel4);
  if (row < 2 || row >= kTableRows || biasClass < 0 || biasClass >= kBiasClasses) return;
  const Bytes& unit = Edit1->Text();
  if (!unit.empty() && Edit3->Text().find(unit) != Bytes::npos) {
    MessageBoxes::ShowMessage(&shared_.window, Cp932FromUtf8("既に組み込まれています。"));
    return;
  }
  // A comma in a cell would split its row into extra fields when "MSG.dll"
  // is read back, and a line break (pasted into a field) would split the
  // row's line, so neither the unit nor the candidates may hold one. Neither
  // byte is ever part of a two-byte CP932 character.
  const Bytes cell = unit + Edit3->Text();
  if (cell.find(',') != Bytes::npos) {
    MessageBoxes::ShowMessage(&shared_.window, Cp932FromUtf8("「,」を含む文字は登録できません"));
    return;
  }
  if (std::any_of(cell.begin(), cell.end(), [](char b) { return b >= 0 && b < 0x20; })) {
    MessageBoxes::ShowMessage(&shared_.window,
                              Cp932FromUtf8("改行などの制御文字を含む文字は登録できません"));
    return;
  }
  Edit3->SetText(cell);
  table_.ReplaceCell(row, biasClass, Edit3->Text());
}

void KanjiSetPage::Button8Click() {
  const std::optional<Bytes> accessCode = BuilderAccessCode();
  if (accessCode && Edit4->Text() == *accessCode) {
    showBuilderPage_();
    return;
  }
  // The table it replaces is kept, one generation back.
  const Bytes name = Cp932FromUtf8("MSG.dll");
  KeepBackup(name, Cp932FromUtf8("MSG.dll.bak"), TextPane::kCapacity, TextTooLargeError());
  table_.SaveAs(shared_.pane, name);
  shared_.fileWritten(name);
}

}  // namespace mozaikan
