#include "meter/gui/table_builder_page.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QString>
#include <optional>
#include <string>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/error.h"
#include "base/progress.h"
#include "meter/table_builder.h"
#include "table/glyph_table.h"
#include "widgets/byte_edit.h"
#include "widgets/long_work.h"
#include "widgets/message_boxes.h"

namespace mozaikan {
namespace {

constexpr auto kLowered = Panel::Bevel::Lowered;
constexpr auto kRaised = Panel::Bevel::Raised;

constexpr ControlRow kControls[] = {
    ButtonRow("Button3", kOnPage, {24, 200, 75, 25}, "英数記号"),
    EditRow("Edit6", kOnPage, {24, 80, 537, 24}, "Edit6").Named("クリップボードの文字"),
    PanelRow("Panel9", kOnPage, {24, 16, 313, 25}, "新たな「漢字の濃淡ファイル」作成")
        .Bevels(kLowered, kRaised),
    ButtonRow("Button16", kOnPage, {24, 48, 185, 25}, "現在のファイルのクリア"),
    EditRow("Edit7", kOnPage, {440, 16, 113, 24}, "Edit7"),
    ButtonRow("Button17", kOnPage, {24, 112, 75, 25}, "分類"),
    ButtonRow("Button18", kOnPage, {112, 112, 75, 25}, "保存"),
    PanelRow("Panel10", kOnPage, {24, 168, 241, 25}, "「半角ファイル」作成")
        .Bevels(kLowered, kRaised),
    ButtonRow("Button4", kOnPage, {112, 200, 75, 25}, "片仮名"),
    LabelRow("Label4", kOnPage, {368, 20, 61, 16}, "FileName").Explains("Edit7"),
};

// The clipboard's text in CP932; none when it holds no text. Characters that
// CP932 has no code for are left out, so that the units after them keep
// their places.
std::optional<Bytes> ClipboardText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return std::nullopt;
  const QString text = data->text();
  Bytes bytes;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QString character = text.mid(i, length);
    const Bytes encoded = QStringToCp932(character);
    if (encoded != "?" || character == QLatin1String("?")) bytes += encoded;
    i += length;
  }
  return bytes;
}

// A text up to its first line break, as a one-line field holds it. CR and LF
// are never part of a two-byte CP932 character.
Bytes FirstLine(const Bytes& text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace

TableBuilderPage::TableBuilderPage(QStackedWidget* notebook, const PageContext& shared,
                                   GlyphTable& table, GlyphMeter& meter)
    : WindowPage(notebook, "else", shared, kControls),
      table_(table),
      meter_(meter),
      Edit6(Find<ByteEdit>("Edit6")),
      Edit7(Find<ByteEdit>("Edit7")) {
  OnClick("Button16", [this] { Button16Click(); });
  OnClick("Button17", [this] { Button17Click(); });
  OnClick("Button18", [this] { Button18Click(); });
  OnClick("Button3", [this] { Button3Click(); });
  OnClick("Button4", [this] { Button4Click(); });
}

void TableBuilderPage::Button16Click() { TableBuilder(shared_.pane, table_, meter_).Clear(); }

void TableBuilderPage::Button17Click() {
  // The clipboard's text replaces Edit6's; a line break can come into Edit6
  // from the clipboard or from the user's own pasting, and only the text
  // before it is taken.
  const std::optional<Bytes> pasted = ClipboardText();
  Edit6->SetText(FirstLine(pasted ? *pasted : Edit6->Text()));
  // Filed into a copy of the table, handed over at the end (with the units
  // filed before an error): a Cancel leaves the table as it was.
  const Bytes text = Edit6->Text();
  GlyphTable table = table_;
  int skipped = 0;
  std::exception_ptr error;
  if (!LongWork::Run(&shared_.window, QStringLiteral("分類しています…"), [&](Progress& progress) {
        error = ErrorRaisedBy([&] {
          TextPane unused;
          skipped = TableBuilder(unused, table, meter_).Classify(text, &progress);
        });
      }))
    return;
  table_ = std::move(table);
  if (error) std::rethrow_exception(error);
  // A comma in a cell would split its row into extra fields when the table
  // file is read back; such units are left out.
  if (skipped > 0)
    MessageBoxes::ShowMessage(
        &shared_.window,
        FormatMessage("「,」を含む文字 %s 個は分類しませんでした", std::to_string(skipped)));
  MessageBoxes::ShowMessage(&shared_.window, "OK ! !");
}

void TableBuilderPage::Button18Click() {
  TableBuilder(shared_.pane, table_, meter_).Save(Edit7->Text());
  shared_.fileWritten(Edit7->Text());
}

void TableBuilderPage::Button3Click() { BuildHalfWidthTable(2); }

void TableBuilderPage::Button4Click() { BuildHalfWidthTable(1); }

void TableBuilderPage::BuildHalfWidthTable(int kind) {
  // Built in a pane and a table of its own and handed over at the end (as
  // far as it came when an error stopped it): a Cancel leaves the pane, the
  // table, the name field and the table file as they were.
  const Bytes name = HalfWidthTableName(kind);
  const Bytes oldName = Edit7->Text();
  // The field is named, busy, before the build starts, as it always was.
  struct Busy {
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
  };
  std::optional<Busy> busy(std::in_place);
  Edit7->SetText(name);
  TextPane pane;
  GlyphTable table = table_;
  std::exception_ptr error;
  if (!LongWork::Run(&shared_.window, QStringLiteral("表を作っています…"), [&](Progress& progress) {
        error = ErrorRaisedBy([&] {
          TableBuilder builder(pane, table, meter_);
          builder.FileHalfWidthPairs(kind, &progress);
          progress.EnterLastStep();
          builder.Save(name);
        });
      })) {
    Edit7->SetText(oldName);
    return;
  }
  busy.reset();
  shared_.pane.TakeContent(pane);
  table_ = std::move(table);
  if (error) std::rethrow_exception(error);
  MessageBoxes::ShowMessage(&shared_.window, "OK ! !");
}

}  // namespace mozaikan
