// The window for the keyboard and for assistive technology, beyond what each
// page gives its own controls: every caption shown whole, the tab strip
// turned by Ctrl+PageDown and Ctrl+PageUp, and files dropped from a file
// manager.
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>

#include "app/gui/main_window.h"
#include "widgets/file_drop.h"
#include "widgets/fit_text.h"

namespace mozaikan {

void TForm1::MakeAccessible() {
  FitCaptionsToTheirControls(this);
  const auto turnTabs = [this](int by) {
    const int count = TabSet1->count();
    TabSet1->setCurrentIndex((TabSet1->currentIndex() + by + count) % count);
  };
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this), &QShortcut::activated,
          this, [turnTabs] { turnTabs(1); });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this), &QShortcut::activated, this,
          [turnTabs] { turnTabs(-1); });
  new FileDrop(
      this, [this](const std::string& path) { return KindOfDrop(path) != DropKind::None; },
      [this](const std::string& path) { FileDropped(path); });
}

}  // namespace mozaikan
