// Setting a control's text from code runs its change handler nested inside
// the setting, so the handlers below call one another: Edit4Change sets
// SpinEdit1 (SpinEdit1Change) and Edit1 (Edit1Change, the lookup), and a
// lookup runs only when Edit1's text really changes.
#include "meter/gui/kanji_set_page.h"

#include <QString>
#include <algorithm>
#include <utility>

#include "base/cp932.h"
#include "base/gui/byte_edit.h"
#include "base/gui/message_boxes.h"
#include "base/gui/panel.h"
#include "base/gui/spin_edit.h"
#include "base/text_pane.h"
#include "meter/glyph_meter.h"
#include "meter/gui/access_code.h"
#include "table/glyph_table.h"

namespace mozaikan {
namespace {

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

KanjiSetPage::KanjiSetPage(const Controls& controls, GlyphTable& table, TextPane& pane,
                           GlyphMeter& meter, int32_t& legendX,
                           std::function<void()> showBuilderPage)
    : c_(controls),
      table_(table),
      pane_(pane),
      meter_(meter),
      legendX_(legendX),
      showBuilderPage_(std::move(showBuilderPage)) {}

void KanjiSetPage::Edit4Change() {
  // The value goes back to 1 against the maximum the spin edit still has;
  // only then does the maximum follow the new text.
  c_.SpinEdit1->SetValue(1);
  c_.SpinEdit1->SetMaxValue(static_cast<int>(c_.Edit4->Text().size() / 2));
  c_.Edit1->SetText(UnitAt(c_.Edit4->Text(), c_.SpinEdit1->Value()));
}

void KanjiSetPage::SpinEdit1Change() {
  c_.Edit1->SetText(UnitAt(c_.Edit4->Text(), c_.SpinEdit1->Value()));
}

void KanjiSetPage::Edit1Change() { Button1Click(); }

void KanjiSetPage::Button1Click() {
  const int32_t biasClass = meter_.GlyphBias(c_.Edit1->Text(), table_.MaxRow);
  c_.Panel4->SetCaption(QString::number(biasClass));
  LookUpRow(biasClass);
}

void KanjiSetPage::LookUpRow(int32_t biasClass) {
  const int32_t density = meter_.GlyphDensity(c_.Edit1->Text());
  c_.Panel2->SetCaption(QString::number(density));
  const int row = FirstRowOfDensity(table_, density);
  if (row >= 2) {
    c_.Edit3->SetText(table_.Candidates[row][biasClass]);
    c_.Panel5->SetCaption(QString::number(row));
    return;
  }
  MessageBoxes::ShowMessage(c_.Window, Cp932FromUtf8("変更不可"));
  c_.Edit3->SetText(Bytes());
  c_.Panel5->SetCaption(QString());
}

void KanjiSetPage::Image2MouseMove(int X, int /*Y*/) { legendX_ = X; }

void KanjiSetPage::Image2Click() {
  // The legend's columns are 20 pixels wide. A pointer last seen beyond the
  // picture's edge (moved there with the button held) still picks a class.
  const int32_t biasClass = std::clamp<int32_t>(legendX_ / 20, 0, kBiasClasses - 1);
  c_.Panel4->SetCaption(QString::number(biasClass));
  LookUpRow(biasClass);
}

void KanjiSetPage::Button6Click() {
  const int row = CaptionNumber(c_.Panel5);
  const int biasClass = CaptionNumber(c_.Panel4);
  if (row < 2 || row >= kTableRows || biasClass < 0 || biasClass >= kBiasClasses) return;
  const Bytes& unit = c_.Edit1->Text();
  if (!unit.empty() && c_.Edit3->Text().find(unit) != Bytes::npos) {
    MessageBoxes::ShowMessage(c_.Window, Cp932FromUtf8("既に組み込まれています。"));
    return;
  }
  // A comma in a cell would split its row into extra fields when "MSG.dll"
  // is read back, and a line break (pasted into a field) would split the
  // row's line, so neither the unit nor the candidates may hold one. Neither
  // byte is ever part of a two-byte CP932 character.
  const Bytes cell = unit + c_.Edit3->Text();
  if (cell.find(',') != Bytes::npos) {
    MessageBoxes::ShowMessage(c_.Window, Cp932FromUtf8("「,」を含む文字は登録できません"));
    return;
  }
  if (std::any_of(cell.begin(), cell.end(), [](char b) { return b >= 0 && b < 0x20; })) {
    MessageBoxes::ShowMessage(c_.Window,
                              Cp932FromUtf8("改行などの制御文字を含む文字は登録できません"));
    return;
  }
  c_.Edit3->SetText(cell);
  table_.ReplaceCell(row, biasClass, c_.Edit3->Text());
}

void KanjiSetPage::Button8Click() {
  const std::optional<Bytes> accessCode = BuilderAccessCode();
  if (accessCode && c_.Edit4->Text() == *accessCode) {
    showBuilderPage_();
    return;
  }
  table_.SaveAs(pane_, Cp932FromUtf8("MSG.dll"));
}

}  // namespace mozaikan
