// mozaikan-cli-full: every command of mozaikan-cli. The program the user
// starts converts JPEG pictures by itself and hands everything else to this
// one (front_main.cpp).
//
// Exit status: 0 on success; 1 when the command failed, with the error's text
// (UTF-8) as the last line on standard error; 2 for a usage error.
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <string>

#include "cli/full/commands.h"
#include "cli/glyph_table_choice.h"
#include "cli/help.h"
#include "cli/messages.h"
#include "cli/option_table.h"
#include "cli/run_command.h"
#include "language/help_language.h"

namespace mozaikan::cli {

namespace {

struct CommandEntry {
  const char* name;
  CommandFunction run;
};

const CommandEntry kEntries[] = {
    {"convert", RunConvertAnyPicture},
    {"show", RunShow},
    {"score", RunScore},
    {"render", RunRender},
    {"measure", RunMeasure},
    {"print", RunPrint},
    {"build-table", RunBuildTable},
};

// The toolkit's own chatter (warnings about damaged files it was handed) stays
// off standard error, whose last line is the program's message.
void QuietToolkit(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) std::fprintf(Messages(), "%s\n", text.toLocal8Bit().constData());
}

int Run(int argc, char** argv) {
  SetUpSignals();
  FindInstalledData(MOZAIKAN_DATA_FROM_PROGRAM);
  QuietLibraries();
  qInstallMessageHandler(QuietToolkit);
  FindHelpCatalogs(MOZAIKAN_CATALOGS_FROM_PROGRAM);
  if (argc < 2) return ReportUsageError("", "コマンドを指定してください");
  const std::string name = argv[1];
  const OptionRow* own = FindOption("top", name);
  if (own && own->name == std::string("--help")) {
    PrintProgramHelp(stdout);
    return 0;
  }
  if (own && own->name == std::string("--version")) {
    PrintVersion(stdout);
    return 0;
  }
  for (const CommandEntry& entry : kEntries)
    if (name == entry.name) return RunCommand(entry.name, entry.run, argc, argv);
  if (name.size() > 1 && name[0] == '-')
    return ReportUsageError("", ("オプション " + name + " はありません").c_str());
  return ReportUsageError("", ("コマンド " + name + " はありません").c_str());
}

}  // namespace
}  // namespace mozaikan::cli

int main(int argc, char** argv) { return mozaikan::cli::Run(argc, argv); }
