#include "app/gui/settings_page.h"

namespace mozaikan {

SettingsPage::SettingsPage(QStackedWidget* notebook, const PageContext& shared)
    : WindowPage(notebook, "ini", shared, ControlTable()) {}

}  // namespace mozaikan
