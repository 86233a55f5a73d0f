// Page "ini" (tab 設定): the settings page, empty for now. Its options will
// come from every subsystem (the method of conversion, the tone, the
// rendered picture, the glyph table file), so it lives with the window, the
// one library that sees them all.
#pragma once

#include "base/gui/window_page.h"

namespace mozaikan {

class SettingsPage : public WindowPage {
  Q_OBJECT

 public:
  SettingsPage(QStackedWidget* notebook, const PageContext& shared);
};

}  // namespace mozaikan
