/*
 * Shows the program's message boxes through one private Show. When a handler is installed, Show
 * hands each box to it; otherwise it builds a QMessageBox of the kind asked for. The handler and
 * the title are function-local statics that every call shares.
 */
#include "widgets/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/error.h"
#include "widgets/app_title.h"

namespace mozaikan {
namespace {

// A function-local static is built on first use, whenever the first call comes.
MessageBoxes::Handler& CurrentHandler() {
  static MessageBoxes::Handler handler;
  return handler;
}

QString& CurrentTitle() {
  static QString title;
  return title;
}

bool Show(QWidget* parent, MessageBoxes::Kind kind, const QString& text) {
  const QString title = MessageBoxes::Title();
  // The handler replaces the box entirely, and its answer becomes Show's result.
  if (CurrentHandler()) return CurrentHandler()(kind, title, text);
  QMessageBox box(parent);
  box.setWindowTitle(title);
  box.setText(text);
  // Plain text, so characters that look like markup show as written.
  box.setTextFormat(Qt::PlainText);
  switch (kind) {
    case MessageBoxes::Kind::Error:
      box.setIcon(QMessageBox::Critical);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MessageBoxes::Kind::Plain:
      box.setIcon(QMessageBox::NoIcon);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MessageBoxes::Kind::Question:
      box.setIcon(QMessageBox::Question);
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // Only OK gives true; for Error and Plain boxes the callers discard the result.
  return box.exec() == QMessageBox::Ok;
}

}  // namespace

void MessageBoxes::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

void MessageBoxes::SetTitle(const QString& title) { CurrentTitle() = title; }

QString MessageBoxes::Title() {
  // An empty title, including one given to SetTitle, falls back to the default.
  if (CurrentTitle().isEmpty()) return ApplicationTitle(QCoreApplication::applicationFilePath());
  return CurrentTitle();
}

void MessageBoxes::ShowError(QWidget* parent, const Error& error) {
  Show(parent, Kind::Error, Cp932NamesToQString(error.Message()));
}

void MessageBoxes::ShowMessage(QWidget* parent, const Bytes& text) {
  Show(parent, Kind::Plain, Cp932NamesToQString(text));
}

bool MessageBoxes::Ask(QWidget* parent, const Bytes& text) {
  return Show(parent, Kind::Question, Cp932NamesToQString(text));
}

}  // namespace mozaikan
