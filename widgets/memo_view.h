// The text pane as the user sees it: a multi-line box without line wrapping,
// with both scroll bars. The pane (the program's line store) is the truth;
// the box redraws from it when the pane has changed, and the user's edits
// flow back into the pane before any handler reads it. Unedited text keeps
// its original bytes.
#pragma once

#include <QPlainTextEdit>
#include <cstdint>

#include "base/bytes.h"

namespace mozaikan {

class TextPane;

class MemoView : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit MemoView(TextPane& pane, QWidget* parent = nullptr);

  // Shows the pane's content again when it changed since it was last shown.
  // While the box is hidden this waits until it is shown.
  void Redraw();
  // Hands the user's edits, if any, to the pane.
  void Flush();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TextPane& pane_;
  Bytes shownBytes_;  // the content shown, with LF for each line break
  QString shownText_;
  uint64_t shownRevision_;
  bool edited_ = false;
  bool drawing_ = false;
};

}  // namespace mozaikan
