// mozaikan-cli: the batch companion of the window program.
//
// Exit status: 0 on success; 1 when the command failed, with the error's text
// (UTF-8) as the last line on standard error; 2 for a usage error.
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/error.h"
#include "cli/commands.h"

namespace mozaikan::cli {
namespace {

const Command* const kCommands[] = {&kConvertCommand, &kRenderCommand, &kMeasureCommand,
                                    &kBuildTableCommand, &kPrintCommand, &kScoreCommand};

void PrintUsage(FILE* out) {
  std::fputs("usage: mozaikan-cli COMMAND [ARGS]   (mozaikan-cli COMMAND --help)\n", out);
  for (const Command* c : kCommands) std::fprintf(out, "  %s\n", c->usage);
}

// The toolkit's own chatter (warnings about damaged files it was handed) stays
// off standard error, whose last line is the program's message.
void QuietToolkit(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

int Run(int argc, char** argv) {
  qInstallMessageHandler(QuietToolkit);
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  for (const Command* c : kCommands) {
    if (name != c->name) continue;
    try {
      const ParsedArgs args =
          Parse(std::vector<std::string>(argv + 2, argv + argc), c->valueFlags, c->switchFlags);
      if (args.help) {
        std::printf("usage: %s\n", c->usage);
        return 0;
      }
      return c->run(args);
    } catch (const UsageError& e) {
      std::fprintf(stderr, "mozaikan-cli %s: %s\nusage: %s\n", c->name, e.what(), c->usage);
      return 2;
    } catch (const Error& e) {
      std::fflush(stdout);
      std::fprintf(stderr, "%s\n", e.Utf8().c_str());
      return 1;
    }
  }
  std::fprintf(stderr, "mozaikan-cli: unknown command %s\n", name.c_str());
  PrintUsage(stderr);
  return 2;
}

}  // namespace
}  // namespace mozaikan::cli

int main(int argc, char** argv) { return mozaikan::cli::Run(argc, argv); }
