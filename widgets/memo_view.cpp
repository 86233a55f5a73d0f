/*
 * Mirrors a TextPane in an editable box. Redraw copies the pane's bytes in when the pane's
 * revision differs from the one shown. Flush writes the user's edits back and records the new
 * revision, so the box does not redraw its own edit. The shown bytes and the shown text are kept
 * side by side, so ReencodeEdited can work from what was shown.
 */
#include "widgets/memo_view.h"

#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/cp932_qstring.h"

namespace mozaikan {
namespace {

// Replaces each occurrence of from with to, left to right and without overlap: "a\r\nb" with CRLF
// to LF gives "a\nb".
Bytes WithBreak(const Bytes& text, std::string_view from, std::string_view to) {
  Bytes out;
  out.reserve(text.size() + text.size() / 16);
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(from, start);
    if (at == Bytes::npos) break;
    out.append(text, start, at - start);
    out.append(to);
    start = at + from.size();
  }
  out.append(text, start, Bytes::npos);
  return out;
}

// The box's own line breaks (and stray CRs, say from a paste) as LF; no NUL.
QString AsPlainLines(QString text) {
  if (text.contains(QLatin1Char('\r'))) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  }
  if (text.contains(QChar(0))) text.remove(QChar(0));
  return text;
}

}  // namespace

MemoView::MemoView(TextPane& pane, QWidget* parent)
    : QPlainTextEdit(parent), pane_(pane), shownRevision_(pane.Revision() - 1) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!drawing_) edited_ = true;
  });
}

void MemoView::Redraw() {
  // A hidden box skips the work; showEvent calls Redraw again once it is shown.
  if (pane_.Revision() == shownRevision_ || !isVisible()) return;
  shownBytes_ = WithBreak(pane_.Text(), "\r\n", "\n");
  shownText_ = Cp932ToQString(shownBytes_);
  // While set, textChanged does not count this replacement as the user's edit.
  drawing_ = true;
  setUpdatesEnabled(false);
  setPlainText(shownText_);
  setUpdatesEnabled(true);
  drawing_ = false;
  edited_ = false;
  shownRevision_ = pane_.Revision();
}

void MemoView::showEvent(QShowEvent* event) {
  QPlainTextEdit::showEvent(event);
  Redraw();
}

void MemoView::Flush() {
  if (!edited_) return;
  edited_ = false;
  const QString text = AsPlainLines(toPlainText());
  shownBytes_ = ReencodeEdited(shownBytes_, shownText_, text);
  shownText_ = text;
  // The box holds LF line breaks; the pane gets CRLF back.
  pane_.SetText(WithBreak(shownBytes_, "\n", "\r\n"));
  shownRevision_ = pane_.Revision();
}

}  // namespace mozaikan
