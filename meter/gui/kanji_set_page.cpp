// Page "Kanji_set": the classification page. A unit of the input line Edit4,
// chosen by its number in SpinEdit1, goes to Edit1; every new text of Edit1 is
// measured by the glyph meter and looked up: Panel4 shows its bias class,
// Panel2 its density, Edit3 the candidates of the first row whose density
// value matches, and the hidden Panel5 keeps that row (rows 0 and 1 are not
// editable). A class can also be picked on the legend Image2. Add puts Edit1's
// unit in front of the candidates and stores Edit3 into the table; Save writes
// "MSG.dll", or opens the builder page for the access code.
//
// Setting a control's text from code runs its change handler nested inside
// the setting, so the handlers below call one another: Edit4Change sets
// SpinEdit1 (SpinEdit1Change) and Edit1 (Edit1Change, the lookup), and a
// lookup runs only when Edit1's text really changes.
#include <QString>
#include <algorithm>

#include "base/cp932.h"
#include "app/gui/byte_edit.h"
#include "app/gui/main_window.h"
#include "app/gui/message_boxes.h"
#include "app/gui/panel.h"
#include "app/gui/spin_edit.h"
#include "meter/glyph_meter.h"
#include "meter/gui/access_code.h"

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

void TForm1::Edit4Change() {
  // The value goes back to 1 against the maximum the spin edit still has;
  // only then does the maximum follow the new text.
  SpinEdit1->SetValue(1);
  SpinEdit1->SetMaxValue(static_cast<int>(Edit4->Text().size() / 2));
  Edit1->SetText(UnitAt(Edit4->Text(), SpinEdit1->Value()));
}

void TForm1::SpinEdit1Change() { Edit1->SetText(UnitAt(Edit4->Text(), SpinEdit1->Value())); }

void TForm1::Edit1Change() { Button1Click(); }

void TForm1::Button1Click() {
  const int32_t biasClass = meter_->GlyphBias(Edit1->Text(), table_.MaxRow);
  Panel4->SetCaption(QString::number(biasClass));
  LookUpRow(biasClass);
}

void TForm1::LookUpRow(int32_t biasClass) {
  const int32_t density = meter_->GlyphDensity(Edit1->Text());
  Panel2->SetCaption(QString::number(density));
  const int row = FirstRowOfDensity(table_, density);
  if (row >= 2) {
    Edit3->SetText(table_.Candidates[row][biasClass]);
    Panel5->SetCaption(QString::number(row));
    return;
  }
  MessageBoxes::ShowMessage(this, Cp932FromUtf8("変更不可"));
  Edit3->SetText(Bytes());
  Panel5->SetCaption(QString());
}

void TForm1::Image2MouseMove(int X, int /*Y*/) { LegendX = X; }

void TForm1::Image2Click() {
  // The legend's columns are 20 pixels wide. A pointer last seen beyond the
  // picture's edge (moved there with the button held) still picks a class.
  const int32_t biasClass = std::clamp<int32_t>(LegendX / 20, 0, kBiasClasses - 1);
  Panel4->SetCaption(QString::number(biasClass));
  LookUpRow(biasClass);
}

void TForm1::Button6Click() {
  const int row = CaptionNumber(Panel5);
  const int biasClass = CaptionNumber(Panel4);
  if (row < 2 || row >= kTableRows || biasClass < 0 || biasClass >= kBiasClasses) return;
  const Bytes& unit = Edit1->Text();
  if (!unit.empty() && Edit3->Text().find(unit) != Bytes::npos) {
    MessageBoxes::ShowMessage(this, Cp932FromUtf8("既に組み込まれています。"));
    return;
  }
  // A comma in a cell would split its row into extra fields when "MSG.dll"
  // is read back, and a line break (pasted into a field) would split the
  // row's line, so neither the unit nor the candidates may hold one. Neither
  // byte is ever part of a two-byte CP932 character.
  const Bytes cell = unit + Edit3->Text();
  if (cell.find(',') != Bytes::npos) {
    MessageBoxes::ShowMessage(this, Cp932FromUtf8("「,」を含む文字は登録できません"));
    return;
  }
  if (std::any_of(cell.begin(), cell.end(), [](char b) { return b >= 0 && b < 0x20; })) {
    MessageBoxes::ShowMessage(this, Cp932FromUtf8("改行などの制御文字を含む文字は登録できません"));
    return;
  }
  Edit3->SetText(cell);
  table_.ReplaceCell(row, biasClass, Edit3->Text());
}

void TForm1::Button8Click() {
  const std::optional<Bytes> accessCode = BuilderAccessCode();
  if (accessCode && Edit4->Text() == *accessCode) {
    ShowPage(5);
    return;
  }
  table_.SaveAs(pane_, Cp932FromUtf8("MSG.dll"));
}

}  // namespace mozaikan
