// The program's modal message boxes: the error box (error icon, OK) that
// shows an error escaping an event, the plain box (no icon, OK) of the
// program's own messages, and the question box (question icon, OK and Cancel).
// A test puts a handler in front of them so that nothing waits for a click.
#pragma once

#include <QString>
#include <functional>

#include "base/bytes.h"

class QWidget;

namespace mozaikan {

class Error;

class MessageBoxes {
 public:
  enum class Kind { Error, Plain, Question };
  // Sees every box instead of the user; its result answers a question box
  // (true for OK) and is ignored for the others.
  using Handler = std::function<bool(Kind kind, const QString& title, const QString& text)>;

  // An empty handler restores the real boxes.
  static void SetHandler(Handler handler);
  // The title of every box; by default the application title of the
  // running program file.
  static void SetTitle(const QString& title);
  static QString Title();

  static void ShowError(QWidget* parent, const Error& error);
  // A name in a text (see Cp932NameFromUtf8) shows as the system has it.
  static void ShowMessage(QWidget* parent, const Bytes& text);
  // True when the user answered OK.
  static bool Ask(QWidget* parent, const Bytes& text);
};

}  // namespace mozaikan
