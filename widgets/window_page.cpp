/*
 * A notebook page that builds its controls from a table, chains their tab order, and wraps button
 * handlers so that each click runs through the shared event sink.
 */
#include "widgets/window_page.h"

#include <QPushButton>
#include <QStackedWidget>
#include <utility>

#include "widgets/control_builder.h"
#include "widgets/event_sink.h"
#include "widgets/reading_tab_order.h"

namespace mozaikan {

WindowPage::WindowPage(QStackedWidget* notebook, const char* name, const PageContext& shared,
                       ControlTable controls)
    : shared_(shared), controls_(controls) {
  setObjectName(QLatin1String(name));
  notebook->addWidget(this);
  // The tab order is set only after every control exists, because it depends on their positions.
  BuildControls(this, controls_, shared_);
  SetReadingTabOrder(this);
}

std::function<void()> WindowPage::AsUserEvent(std::function<void()> handler) const {
  // Captures the sink by pointer and the handler by value, so the returned function does not refer
  // to the page.
  return
      [events = &shared_.events, handler = std::move(handler)] { events->RunUserEvent(handler); };
}

void WindowPage::OnClick(const char* button, std::function<void()> handler) {
  connect(Find<QPushButton>(button), &QPushButton::clicked, this, AsUserEvent(std::move(handler)));
}

// qFatal ends the program, so a misnamed control fails at once.
void WindowPage::NoSuchControl(const char* name) { qFatal("no control %s on the page", name); }

}  // namespace mozaikan
