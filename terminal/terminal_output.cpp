/*
 * Reads a terminal's colour depth from NO_COLOR, TERM and COLORTERM, in that order of precedence.
 * Its size comes from the TIOCGWINSZ ioctl, with COLUMNS and LINES as the fallback.
 */
#include "terminal/terminal_output.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace mozaikan {

bool IsTerminal(int fd) { return isatty(fd) == 1; }

TerminalColours ColoursOfTerminal(const char* noColor, const char* colorTerm, const char* term) {
  // NO_COLOR overrides everything else, even a truecolor COLORTERM.
  if (noColor && *noColor) return TerminalColours::None;
  if (!term || !*term || std::strcmp(term, "dumb") == 0) return TerminalColours::None;
  if (colorTerm &&
      (std::strcmp(colorTerm, "truecolor") == 0 || std::strcmp(colorTerm, "24bit") == 0))
    return TerminalColours::Full;
  return TerminalColours::Palette256;
}

TerminalColours CurrentTerminalColours() {
  return ColoursOfTerminal(std::getenv("NO_COLOR"), std::getenv("COLORTERM"), std::getenv("TERM"));
}

namespace {

// A positive number from the environment, else 0.
int FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return 0;
  char* end = nullptr;
  const long n = std::strtol(value, &end, 10);
  // The whole text must be a number: "80x" and "" give 0, as do 0, negative numbers and values of
  // a million or more.
  return end != value && *end == '\0' && n > 0 && n < 1000000 ? static_cast<int>(n) : 0;
}

}  // namespace

int TerminalColumns(int fd) {
  winsize size{};
  // A width of zero from the ioctl counts as no answer, so COLUMNS is tried instead.
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return FromEnvironment("COLUMNS");
}

int TerminalLines(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) return size.ws_row;
  return FromEnvironment("LINES");
}

}  // namespace mozaikan
