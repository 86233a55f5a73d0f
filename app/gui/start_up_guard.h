// What the window program answers before it opens a window: --help and
// --version on the terminal, and one line instead of Qt's abort when there is
// no screen to show the window on.
#pragma once

namespace mozaikan {

// Handles --help/-h and --version/-V given as the only argument: prints to
// standard output and returns the exit status. Returns -1 for any other
// command line, which the window ignores.
int AnswerCommandLine(int argc, char** argv);

// From here until DisplayReached(), Qt's messages are held back, and a fatal
// one (no platform plugin could reach a screen) ends the program with one
// line on standard error and exit status 1.
void GuardDisplayStart();
// The application has a screen: messages held back are printed as Qt would
// have, and Qt's own handling is restored.
void DisplayReached();

}  // namespace mozaikan
