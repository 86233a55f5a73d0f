#include "app/gui/start_up_guard.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef MOZAIKAN_VERSION
#define MOZAIKAN_VERSION "unknown"
#endif

namespace mozaikan {
namespace {

constexpr char kUsage[] =
    "使い方: mozaikan [--help | --version]\n"
    "\n"
    "画像を全角文字の文字絵に変える Mozaikan のウィンドウを開きます。\n"
    "作業フォルダは起動したフォルダで、文字の濃淡ファイル \"MSG.dll\" と画像をそこから読みます。\n"
    "\n"
    "  -h, --help     この説明を表示して終わります\n"
    "  -V, --version  版を表示して終わります\n"
    "\n"
    "コマンドラインでの変換は mozaikan-cli --help を見てください。\n";

constexpr char kNoDisplay[] =
    "mozaikan: ウィンドウを表示できる画面がありません（DISPLAY または WAYLAND_DISPLAY "
    "を確かめてください）\n";

std::string g_held;  // Qt's messages while the screen is being reached
bool g_holding = false;

void HoldOrFail(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(kNoDisplay, stderr);
    std::fflush(stderr);
    _exit(1);
  }
  g_held += text.toLocal8Bit().toStdString();
  g_held += '\n';
}

}  // namespace

int AnswerCommandLine(int argc, char** argv) {
  if (argc != 2) return -1;
  if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    std::fputs(kUsage, stdout);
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
  if (!g_holding) return;
  g_holding = false;
  qInstallMessageHandler(nullptr);
  std::fputs(g_held.c_str(), stderr);
  g_held.clear();
}

}  // namespace mozaikan
