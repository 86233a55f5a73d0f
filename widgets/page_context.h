// What the pages of the window share, handed to each page by the window: the
// window itself (the parent of message boxes and of long work's progress
// dialog), the sink that runs the user's events, the text pane, the options
// the window remembers, and the name of the source picture chosen on page
// Ascii変換, which names the saved art image and the printed page. State of a
// subsystem (the glyph table, the glyph meter, the random choice) goes to the
// pages that work on it, typed.
#pragma once

#include <functional>

#include "base/bytes.h"

class QWidget;

namespace mozaikan {

class EventSink;
class RememberedOptions;
class TextPane;

struct PageContext {
  QWidget& window;
  EventSink& events;
  TextPane& pane;
  RememberedOptions& options;
  std::function<Bytes()> pictureName;
  // Called with the name of each file a command of a page wrote, so that the
  // window can say so.
  std::function<void(const Bytes&)> fileWritten;
};

}  // namespace mozaikan
