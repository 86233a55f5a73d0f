// Running one command of mozaikan-cli with its arguments, as both programs
// of the command line do.
#pragma once

#include <string_view>

#include "cli/arguments.h"

namespace mozaikan::cli {

using CommandFunction = int (*)(const ParsedArgs&);

// Parses argv[2...] for the command and runs it. Returns its exit status: 0
// after --help (the help on standard output); 2 for a usage error, with
// "mozaikan-cli NAME: what" and the usage line on standard error; 1 for a
// failure, with the error's text (UTF-8) as the last line of standard error
// ("メモリが不足しています" when memory runs out).
int RunCommand(std::string_view command, CommandFunction run, int argc, char** argv);

// Reports a usage error of the command (the program's own when command is
// empty) on standard error; returns 2.
int ReportUsageError(std::string_view command, const char* what);

// Ignores SIGXFSZ, so that a write past a size limit fails with the write
// error (and leaves no temporary file) instead of ending the process (the
// setting passes on to the full program); Ctrl+C, SIGTERM and SIGHUP remove
// the temporary file of a file being written before they end the program.
void SetUpSignals();

}  // namespace mozaikan::cli
