// The full program of the command line, which the program the user starts
// hands every command it does not run itself to.
#pragma once

namespace mozaikan::cli {

// Raised by the program the user starts when it finds, once under way, that
// the full program must run the command (nothing is written before).
struct HandOverToCompanion {};

// The file name of the full program.
inline constexpr char kCompanionName[] = "mozaikan-cli-full";

// Replaces this process by the full program with the same arguments (argv,
// ending in a null pointer), so that its output and exit status are the
// command's. The full program is looked for only at fixed places next to
// this program's own file (/proc/self/exe): beside it, as in the build, and
// in the private folder of an installation (MOZAIKAN_COMPANION_DIR, relative
// to the folder of this program). Returns only when it cannot be started:
// then a message is on standard error and the result is exit status 1.
int RunCompanion(char** argv);

}  // namespace mozaikan::cli
