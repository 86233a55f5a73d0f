#include "meter/gui/table_builder_page.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QString>
#include <optional>
#include <string>

#include "base/cp932.h"
#include "base/error.h"
#include "base/gui/byte_edit.h"
#include "base/gui/long_work.h"
#include "base/gui/message_boxes.h"
#include "base/progress.h"
#include "base/text_pane.h"
#include "meter/table_builder.h"
#include "table/glyph_table.h"

namespace mozaikan {
namespace {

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

TableBuilderPage::TableBuilderPage(const Controls& controls, GlyphTable& table, TextPane& pane,
                                   GlyphMeter& meter)
    : c_(controls), table_(table), pane_(pane), meter_(meter) {}

void TableBuilderPage::Button16Click() { TableBuilder(pane_, table_, meter_).Clear(); }

void TableBuilderPage::Button17Click() {
  // The clipboard's text replaces Edit6's; a line break can come into Edit6
  // from the clipboard or from the user's own pasting, and only the text
  // before it is taken.
  const std::optional<Bytes> pasted = ClipboardText();
  c_.Edit6->SetText(FirstLine(pasted ? *pasted : c_.Edit6->Text()));
  // Filed into a copy of the table, handed over at the end (with the units
  // filed before an error): a Cancel leaves the table as it was.
  const Bytes text = c_.Edit6->Text();
  GlyphTable table = table_;
  int skipped = 0;
  std::exception_ptr error;
  if (!LongWork::Run(c_.Window, QStringLiteral("分類しています…"), [&](Progress& progress) {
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
    MessageBoxes::ShowMessage(c_.Window, FormatMessage("「,」を含む文字 %s 個は分類しませんでした",
                                                       std::to_string(skipped)));
  MessageBoxes::ShowMessage(c_.Window, "OK ! !");
}

void TableBuilderPage::Button18Click() {
  TableBuilder(pane_, table_, meter_).Save(c_.Edit7->Text());
}

void TableBuilderPage::Button3Click() { BuildHalfWidthTable(2); }

void TableBuilderPage::Button4Click() { BuildHalfWidthTable(1); }

void TableBuilderPage::BuildHalfWidthTable(int kind) {
  // Built in a pane and a table of its own and handed over at the end (as
  // far as it came when an error stopped it): a Cancel leaves the pane, the
  // table, the name field and the table file as they were.
  const Bytes name = HalfWidthTableName(kind);
  const Bytes oldName = c_.Edit7->Text();
  // The field is named, busy, before the build starts, as it always was.
  struct Busy {
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
  };
  std::optional<Busy> busy(std::in_place);
  c_.Edit7->SetText(name);
  TextPane pane;
  GlyphTable table = table_;
  std::exception_ptr error;
  if (!LongWork::Run(c_.Window, QStringLiteral("表を作っています…"), [&](Progress& progress) {
        error = ErrorRaisedBy([&] {
          TableBuilder builder(pane, table, meter_);
          builder.FileHalfWidthPairs(kind, &progress);
          progress.EnterLastStep();
          builder.Save(name);
        });
      })) {
    c_.Edit7->SetText(oldName);
    return;
  }
  busy.reset();
  pane_.TakeContent(pane);
  table_ = std::move(table);
  if (error) std::rethrow_exception(error);
  MessageBoxes::ShowMessage(c_.Window, "OK ! !");
}

}  // namespace mozaikan
