/*
 * Paints each bevel that is not None as a one-pixel shaded frame, shrinking the rectangle by one
 * pixel on every side after each, then centres the caption in what is left. A 100×20 panel with
 * both bevels draws its text in 96×16.
 */
#include "base/gui/panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace mozaikan {

Panel::Panel(QWidget* parent) : QWidget(parent) {}

void Panel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void Panel::SetBevels(Bevel outer, Bevel inner) {
  outer_ = outer;
  inner_ = inner;
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  for (Bevel bevel : {outer_, inner_}) {
    if (bevel == Bevel::None) continue;
    qDrawShadePanel(&painter, r, palette(), bevel == Bevel::Lowered, 1);
    r.adjust(1, 1, -1, -1);
  }
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace mozaikan
