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
#include "base/gui/message_boxes.h"
#include "meter/table_builder.h"
#include "table/glyph_table.h"

namespace mozaikan {
namespace {

// The busy cursor while long work runs; restored however the work ends.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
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
  int skipped = 0;
  {
    const BusyCursor busy;
    skipped = TableBuilder(pane_, table_, meter_).Classify(c_.Edit6->Text());
  }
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
  {
    const BusyCursor busy;
    TableBuilder builder(pane_, table_, meter_);
    builder.Clear();
    c_.Edit7->SetText(HalfWidthTableName(kind));
    builder.FileHalfWidthPairs(kind);
    Button18Click();
  }
  MessageBoxes::ShowMessage(c_.Window, "OK ! !");
}

}  // namespace mozaikan
