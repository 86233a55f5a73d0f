/*
 * Builds the toolkit application, choosing offscreen only when QT_QPA_PLATFORM is empty or unset.
 */
#include "cli/full/gui_application.h"

namespace mozaikan::cli {

GuiApplication::GuiApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

}  // namespace mozaikan::cli
