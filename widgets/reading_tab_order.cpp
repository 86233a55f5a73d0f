/*
 * Walks a widget tree depth first, sorting each parent's children by position, and chains focus
 * through the controls found.
 */
#include "widgets/reading_tab_order.h"

#include <QWidget>
#include <algorithm>

namespace mozaikan {
namespace {

bool TakesTabFocus(const QWidget* w) {
  // A widget with a focus proxy is not a stop of its own; its children are searched instead.
  return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

void Collect(QWidget* parent, std::vector<QWidget*>& order) {
  std::vector<QWidget*> parts;
  // Child windows parented here, such as dialogs, are left out.
  for (QObject* child : parent->children())
    if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
      parts.push_back(static_cast<QWidget*>(child));
  // By top edge first, then by left edge; stable_sort keeps widgets at the same point in creation
  // order.
  std::stable_sort(parts.begin(), parts.end(), [](const QWidget* a, const QWidget* b) {
    const QPoint p = a->pos(), q = b->pos();
    return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
  });
  for (QWidget* part : parts) {
    if (TakesTabFocus(part))
      order.push_back(part);  // a control with inner parts of its own is one stop
    else
      Collect(part, order);
  }
}

}  // namespace

std::vector<QWidget*> ControlsInReadingOrder(QWidget* root) {
  std::vector<QWidget*> order;
  Collect(root, order);
  return order;
}

void SetReadingTabOrder(QWidget* root) {
  const std::vector<QWidget*> order = ControlsInReadingOrder(root);
  // Links each control to the next; with fewer than two controls nothing is set.
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace mozaikan
