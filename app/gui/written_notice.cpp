/*
 * Shows a label over the free right end of the tab strip. The label is a child of the strip's
 * parent, and the event filter re-places it whenever the strip moves or is resized. Written
 * restarts the single-shot timer, whose timeout hides the label.
 */
#include "app/gui/written_notice.h"

#include <QEvent>
#include <QTabBar>
#include <algorithm>

#include "base/cp932_qstring.h"

namespace mozaikan {
namespace {

// The notice never reaches left of the last tab by less than this.
constexpr int kGap = 12;

}  // namespace

WrittenNotice::WrittenNotice(QWidget* strip) : QLabel(strip->parentWidget()), strip_(strip) {
  setObjectName(QStringLiteral("WrittenNotice"));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setFont(strip->font());
  setAccessibleName(QStringLiteral("保存の知らせ"));
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
  strip->installEventFilter(this);
  hide();
}

void WrittenNotice::Written(const Bytes& name) {
  const QString tail = QStringLiteral(" を保存しました");
  const QString file = Cp932NamesToQString(name);
  setToolTip(file + tail);
  Place();
  // The room for the file name leaves out the width of the fixed tail, so eliding shortens only
  // the name and the tail always shows whole.
  const int room = std::max(0, width() - fontMetrics().horizontalAdvance(tail));
  setText(fontMetrics().elidedText(file, Qt::ElideMiddle, room) + tail);
  show();
  raise();
  timer_.start(kShownMs);
}

bool WrittenNotice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == strip_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
    Place();
  return QLabel::eventFilter(watched, event);
}

void WrittenNotice::Place() {
  const auto* tabs = qobject_cast<QTabBar*>(strip_);
  int left = 0;
  // The label starts 12 pixels right of the last tab, and it leaves a 4-pixel margin at the
  // strip's right edge.
  if (tabs && tabs->count() > 0) left = tabs->tabRect(tabs->count() - 1).right() + kGap;
  const QRect strip = strip_->geometry();
  setGeometry(strip.x() + left, strip.y(), std::max(0, strip.width() - left - 4), strip.height());
}

}  // namespace mozaikan
