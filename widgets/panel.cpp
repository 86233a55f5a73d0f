/*
 * Paints a panel and describes it to assistive technology. paintEvent draws up to two bevels of
 * one pixel each and centres the caption in what remains, in a font FontFitting narrows to that
 * width. The first Panel built installs a factory, which gives each Panel a PanelAccessible whose
 * role follows whether the panel has child widgets and whose name falls back to the caption.
 */
#include "widgets/panel.h"

#include <qdrawutil.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "widgets/fit_text.h"

namespace mozaikan {
namespace {

class PanelAccessible : public QAccessibleWidget {
 public:
  explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel) {}

  QAccessible::Role role() const override {
    // Checked on each query, so adding child controls changes the role with no further step.
    return HoldsControls() ? QAccessible::Pane : QAccessible::StaticText;
  }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString given = widget()->accessibleName();
    // A name given through setAccessibleName wins over the caption.
    return given.isEmpty() ? static_cast<const Panel*>(widget())->Caption() : given;
  }

 private:
  bool HoldsControls() const {
    for (const QObject* child : widget()->children())
      if (child->isWidgetType()) return true;
    return false;
  }
};

// Returning null for other classes leaves them to Qt's usual interfaces.
QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(Panel::staticMetaObject.className()) && object &&
      object->isWidgetType())
    return new PanelAccessible(static_cast<Panel*>(object));
  return nullptr;
}

}  // namespace

Panel::Panel(QWidget* parent) : QWidget(parent) {
  // The static's initialiser runs once, so the factory is installed by the first Panel only,
  // however many are built.
  static const bool factoryInstalled = (QAccessible::installFactory(PanelAccessibleFactory), true);
  (void)factoryInstalled;
}

void Panel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
  // With a given accessible name the name read out does not change, so no event is sent.
  if (accessibleName().isEmpty()) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void Panel::SetBevels(Bevel outer, Bevel inner) {
  outer_ = outer;
  inner_ = inner;
  update();
}

QRect Panel::CaptionRect() const {
  QRect r = rect();
  for (Bevel bevel : {outer_, inner_})
    if (bevel != Bevel::None) r.adjust(1, 1, -1, -1);
  return r;
}

QFont Panel::CaptionFont() const { return FontFitting(font(), caption_, CaptionRect().width()); }

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  for (Bevel bevel : {outer_, inner_}) {
    if (bevel == Bevel::None) continue;
    // The last argument is the line width of one pixel, the same amount the rectangle then shrinks
    // by.
    qDrawShadePanel(&painter, r, palette(), bevel == Bevel::Lowered, 1);
    r.adjust(1, 1, -1, -1);
  }
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(CaptionFont());
  painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace mozaikan
