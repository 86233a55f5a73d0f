// Whether the terminal shows light text on a dark ground: asked of the
// terminal itself (its answer to the OSC 11 query for the background colour),
// else read from COLORFGBG, else taken to be dark, as most terminals are.
#pragma once

#include <string_view>

namespace mozaikan {

enum class TerminalGround { Light, Dark, Unknown };

// The ground an answer to OSC 11 names ("ESC ] 11 ; rgb:RRRR/GGGG/BBBB"
// ended by BEL or ESC \, one to four hex digits a channel); Unknown when the
// text holds no such answer.
TerminalGround GroundOfColourReply(std::string_view reply);

// The ground COLORFGBG ("fg;bg" or "fg;x;bg") names: background colours 0 to
// 6 and 8 are dark, 7 and 9 to 15 light; anything else is Unknown.
TerminalGround GroundOfColorFgBg(std::string_view value);

// Asks the terminal open on fd (read and write) for its background colour
// and waits at most waitMs milliseconds for the answer, with the terminal in
// raw mode meanwhile. A terminal that answers the device-attributes query
// sent after it, but not this one, ends the wait at once. Unknown when no
// answer came or fd is no terminal.
TerminalGround AskTerminalGround(int fd, int waitMs);

// True when the terminal may be asked: TERM names one other than "dumb"
// (which shows a query as text, as Emacs' shell does), and standard input and
// output are both terminals (else the answer could not be read, or the query
// would land in a file or a pipe).
bool MayAskTerminal();

// The controlling terminal's ground (/dev/tty) when it may be asked, then
// COLORFGBG's, else Dark.
TerminalGround CurrentTerminalGround(int waitMs);

}  // namespace mozaikan
