// Running one command of mozaikan-cli with its arguments, as both programs
// of the command line do.
#pragma once

#include "cli/cli_support.h"

namespace mozaikan::cli {

// Parses argv[2...] for the command and runs it. Returns its exit status: 0
// after --help (the usage line on standard output); 2 for a usage error, with
// "mozaikan-cli NAME: what" and the usage line on standard error; 1 for a
// failure, with the error's text (UTF-8) as the last line of standard error.
int RunCommand(const Command& command, int argc, char** argv);

}  // namespace mozaikan::cli
