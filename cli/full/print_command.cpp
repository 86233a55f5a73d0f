// mozaikan-cli print: the print command without the window. Loads TEXT into
// the text pane, signs it, asks "印刷しますか？" unless --yes, and prints one
// page on the default printer with TEXT as the job's title (exit status 1
// when not printed: cancelled, or no answer without a terminal); with
// --background dark, white on a black page.
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "art/signing.h"
#include "art/text_pane.h"
#include "base/file_system.h"
#include "cli/file_reasons.h"
#include "cli/full/commands.h"
#include "cli/full/gui_application.h"
#include "cli/messages.h"
#include "output/printing/art_printer.h"

namespace mozaikan::cli {
namespace {

// Reads the answer from standard input: y, yes or ok (any case) is OK;
// anything else, or no input at all, cancels.
bool AnswerIsOk() {
  std::fputs("印刷しますか？ [y/N] ", Messages());
  std::fflush(Messages());
  std::string answer;
  int c;
  while ((c = std::fgetc(stdin)) != EOF && c != '\n') answer.push_back(static_cast<char>(c));
  // A terminal echoes the Enter key; otherwise the question's line ends here.
  if (!isatty(STDIN_FILENO)) std::fputc('\n', Messages());
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  for (char& ch : answer) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return answer == "y" || answer == "yes" || answer == "ok";
}

}  // namespace

int RunPrint(const ParsedArgs& args) {
  if (args.positional.size() != 1) throw UsageError("文字絵のテキストを一つ指定してください");
  const GuiApplication application;

  RequireText(args.positional[0]);
  TextPane pane;
  pane.Load(FromArg(args.positional[0]));
  SignText(pane);
  // Nothing printed is a failure: a script that gave no answer learns so.
  if (!args.Has("--yes") && !AnswerIsOk()) {
    std::fputs("印刷を中止しました。\n", Messages());
    return 1;
  }
  // The job's title shows the name as CP932 holds it.
  ArtLook look;
  if (args.Value("--background", "light") == "dark") look.background = Background::Dark;
  PrintOnDefaultPrinter(pane, NameFromOs(args.positional[0]), nullptr, look);
  return 0;
}

}  // namespace mozaikan::cli
