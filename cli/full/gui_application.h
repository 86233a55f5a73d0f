// The toolkit's application object, which fonts and printers need.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace mozaikan::cli {

// Uses the offscreen platform unless QT_QPA_PLATFORM names another, so no
// display is needed.
class GuiApplication {
 public:
  GuiApplication();

 private:
  int argc_ = 1;
  char name_[16] = "mozaikan-cli";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace mozaikan::cli
