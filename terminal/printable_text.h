// Text read from outside (a file's name) made safe to show on a terminal:
// control characters could move the cursor, change colours or retitle the
// window.
#pragma once

#include <string>
#include <string_view>

namespace mozaikan {

// The UTF-8 text without its control characters (C0, DEL, C1: escapes
// among them), each byte that is not UTF-8 shown as U+FFFD.
std::string PrintableText(std::string_view utf8);

}  // namespace mozaikan
