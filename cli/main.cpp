// mozaikan-cli: the batch companion of the window program, every command of
// it. The program the user starts converts JPEG pictures by itself and hands
// everything else to this one (front_main.cpp).
//
// Exit status: 0 on success; 1 when the command failed, with the error's text
// (UTF-8) as the last line on standard error; 2 for a usage error.
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/run_command.h"

namespace mozaikan::cli {
namespace {

const Command* const kCommands[] = {&kConvertCommand,    &kRenderCommand, &kMeasureCommand,
                                    &kBuildTableCommand, &kPrintCommand,  &kScoreCommand};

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
  for (const Command* c : kCommands)
    if (name == c->name) return RunCommand(*c, argc, argv);
  std::fprintf(stderr, "mozaikan-cli: unknown command %s\n", name.c_str());
  PrintUsage(stderr);
  return 2;
}

}  // namespace
}  // namespace mozaikan::cli

int main(int argc, char** argv) { return mozaikan::cli::Run(argc, argv); }
