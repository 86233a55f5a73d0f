/*
 * Claims drags that carry one wanted local file, on a window and on those of its children that
 * take drops, and lets every other drag reach the control as before.
 */
#include "widgets/file_drop.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QWidget>

#include "base/dropped_file.h"

namespace mozaikan {

FileDrop::FileDrop(QWidget* window, std::function<bool(const std::string&)> wants,
                   std::function<void(const std::string&)> take)
    : QObject(window), wants_(std::move(wants)), take_(std::move(take)) {
  window->setAcceptDrops(true);
  window->installEventFilter(this);
  // Only the children that exist now are filtered; a control added later is not.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // A scroll area's drops arrive at its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
      area->viewport()->installEventFilter(this);
    if (w->acceptDrops()) w->installEventFilter(this);
  }
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
    return QObject::eventFilter(watched, event);
  auto* drop = static_cast<QDropEvent*>(event);
  const std::optional<std::string> path =
      drop->mimeData() ? DroppedLocalFile(*drop->mimeData()) : std::nullopt;
  // An unclaimed drag passes on unhandled, so the control's own drop handling still sees it.
  if (!path || !wants_(*path)) return QObject::eventFilter(watched, event);
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  // Enter and move only accept, which shows a copy; the file is taken on the drop alone.
  if (type == QEvent::Drop) take_(*path);
  return true;
}

}  // namespace mozaikan
