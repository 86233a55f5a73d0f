// A short sign that a file was written (Work, Ctrl+S, 保存): "FILE を保存しま
// した" at the right end of the tab strip's row, where no tab is, for a few
// seconds. It takes no place of its own, so no control moves.
#pragma once

#include <QLabel>
#include <QTimer>

#include "base/bytes.h"

namespace mozaikan {

class WrittenNotice : public QLabel {
  Q_OBJECT

 public:
  // Lies over the right end of the strip, which it follows when the window
  // is resized.
  explicit WrittenNotice(QWidget* strip);

  // Shows the name (the program's CP932 bytes) until the next file or the
  // end of the time shown.
  void Written(const Bytes& name);

  static constexpr int kShownMs = 6000;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  QWidget* strip_;
  QTimer timer_;
};

}  // namespace mozaikan
