/*
 * Runs one command: it parses the arguments after the command's name, answers --help, runs the
 * command, and turns its exceptions into an exit status and a message. A usage error gives 2 and
 * the usage line; any other Error, and running out of memory, give 1 and the error's text.
 * Messages go through Messages(), so they reach the real standard error after QuietLibraries.
 */
#include "cli/run_command.h"

#include <csignal>
#include <cstdio>
#include <new>
#include <string>

#include "base/error.h"
#include "base/temporary_files.h"
#include "cli/file_reasons.h"
#include "cli/help.h"
#include "cli/messages.h"

namespace mozaikan::cli {
namespace {

int ReportError(const Error& e) {
  // Flushed first so output already written comes out before the message when both reach the same
  // place.
  std::fflush(stdout);
  std::fprintf(Messages(), "%s\n", Printable(e.Utf8()).c_str());
  return 1;
}

}  // namespace

int RunCommand(std::string_view command, CommandFunction run, int argc, char** argv) {
  try {
    // argv + 2 skips the program's name and the command's name.
    const ParsedArgs args = Parse(command, std::vector<std::string>(argv + 2, argv + argc));
    if (args.help) {
      PrintCommandHelp(command, stdout);
      return 0;
    }
    return run(args);
  } catch (const UsageError& e) {
    return ReportUsageError(command, e.what());
  } catch (const Error& e) {
    return ReportError(e);
  } catch (const std::bad_alloc&) {
    // Running out of memory is reported like any other error, with status 1.
    return ReportError(OutOfMemoryError());
  }
}

int ReportUsageError(std::string_view command, const char* what) {
  // An empty command reports at the program's level, with the program's usage line.
  const std::string name =
      command.empty() ? "mozaikan-cli" : "mozaikan-cli " + std::string(command);
  const std::string usage = command.empty() ? ProgramUsageLine() : UsageLine(command);
  // Two lines: the name with the reason, then the usage line with a pointer to that name's --help.
  std::fprintf(Messages(), "%s: %s\n使い方: %s（詳しくは %s --help）\n", name.c_str(),
               Printable(what).c_str(), usage.c_str(), name.c_str());
  return 2;
}

void SetUpSignals() {
  // Ignored so that writing past the file size limit fails as an error instead of ending the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
  RemoveTemporaryFilesOnSignals();
}

}  // namespace mozaikan::cli
