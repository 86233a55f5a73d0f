/*
 * Answers --help and --version before Qt starts. Then, while QApplication reaches a display, it
 * installs a message handler that collects Qt's messages and turns a fatal one into a single line
 * and exit status 1. DisplayReached removes the handler and prints what was collected.
 * GuardDisplayStart must come before the QApplication is built and DisplayReached after it.
 */
#include "app/gui/start_up_guard.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "language/help_language.h"

#ifndef MOZAIKAN_VERSION
#define MOZAIKAN_VERSION "unknown"
#endif
#ifndef MOZAIKAN_CATALOGS_FROM_PROGRAM
#define MOZAIKAN_CATALOGS_FROM_PROGRAM "../share/locale"
#endif

namespace mozaikan {
namespace {

constexpr char kUsage[] = "mozaikan [--help | --version]";

void PrintUsage() {
  const UsersLanguage language;
  std::printf(Tr("Usage: %s\n"), kUsage);
  std::fputs(Tr("\n"
                "Opens the window of Mozaikan, which turns pictures into character art of "
                "full-width characters.\n"
                "Its working folder is the folder it was started in: it reads the glyph table "
                "\"MSG.dll\" and the pictures there.\n"),
             stdout);
  std::printf("\n  -h, --help     %s\n", Tr("print this help and exit"));
  std::printf("  -V, --version  %s\n", Tr("print the version and exit"));
  std::printf(Tr("\nFor conversion on the command line see %s.\n"), "mozaikan-cli --help");
}

constexpr char kNoDisplay[] =
    "mozaikan: ウィンドウを表示できる画面がありません（DISPLAY または WAYLAND_DISPLAY "
    "を確かめてください）\n";

std::string g_held;  // Qt's messages while the screen is being reached
bool g_holding = false;

void HoldOrFail(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(kNoDisplay, stderr);
    std::fflush(stderr);
    // _exit ends the program at once, without atexit handlers or static destructors. Returning
    // from the handler on a fatal message would let Qt abort.
    _exit(1);
  }
  g_held += text.toLocal8Bit().toStdString();
  g_held += '\n';
}

}  // namespace

int AnswerCommandLine(int argc, char** argv) {
  // Any other count, such as "mozaikan --help x" or no argument at all, goes on to the window.
  if (argc != 2) return -1;
  if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    FindHelpCatalogs(MOZAIKAN_CATALOGS_FROM_PROGRAM);
    PrintUsage();
    return 0;
  }
  if (!std::strcmp(argv[1], "--version") || !std::strcmp(argv[1], "-V")) {
    std::printf("mozaikan %s\n", MOZAIKAN_VERSION);
    return 0;
  }
  return -1;
}

void GuardDisplayStart() {
  g_holding = true;
  qInstallMessageHandler(HoldOrFail);
}

void DisplayReached() {
  // A second call, or a call without GuardDisplayStart, does nothing.
  if (!g_holding) return;
  g_holding = false;
  qInstallMessageHandler(nullptr);
  std::fputs(g_held.c_str(), stderr);
  g_held.clear();
}

}  // namespace mozaikan
