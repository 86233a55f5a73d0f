// What a terminal on the standard output can show: whether it is one, how
// many colours it takes and how wide it is.
#pragma once

namespace mozaikan {

// True when fd is a terminal.
bool IsTerminal(int fd);

enum class TerminalColours { None, Palette256, Full };

// The colours a terminal takes, from its environment: none when NO_COLOR is
// set and not empty, or TERM is unset, empty or "dumb"; full when COLORTERM
// says "truecolor" or "24bit"; otherwise the 256 of the palette.
TerminalColours ColoursOfTerminal(const char* noColor, const char* colorTerm, const char* term);
TerminalColours CurrentTerminalColours();

// The terminal's width in its columns (a full-width character takes two):
// the terminal's own answer for fd, else COLUMNS when it is a positive
// number, else 0.
int TerminalColumns(int fd);
// Its height in lines: the terminal's answer, else LINES, else 0.
int TerminalLines(int fd);

}  // namespace mozaikan
