// mozaikan-cli as the user starts it. Loading the toolkit costs about as much
// as decoding a large JPEG picture, so this program links none of it: it runs
// convert by itself when every picture takes the JPEG branch, and hands every
// other command (other pictures, other commands, other options, usage errors,
// --help) to the full program, which replaces it with the same arguments.
// Either way the output bytes, messages and exit status are the same.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/companion.h"
#include "cli/run_command.h"
#include "picture/picture_file.h"

namespace mozaikan::cli {
namespace {

// True for "convert" with arguments it parses without a usage error, no
// --help, and at least one picture, all of which take the JPEG branch. By
// shape it converts only with the units' shapes stored by an earlier run
// (convert_jpeg_picture.cpp); without them it hands the command on.
bool ConvertsHere(int argc, char** argv) {
  if (argc < 3 || std::string(argv[1]) != kConvertCommand.name) return false;
  ParsedArgs args;
  try {
    args = Parse(std::vector<std::string>(argv + 2, argv + argc), kConvertCommand.valueFlags,
                 kConvertCommand.switchFlags);
  } catch (const UsageError&) {
    return false;
  }
  if (args.help || args.positional.empty()) return false;
  for (const std::string& picture : args.positional)
    if (!TakesJpegBranch(FromArg(picture))) return false;
  return true;
}

}  // namespace
}  // namespace mozaikan::cli

int main(int argc, char** argv) {
  using namespace mozaikan::cli;
  if (ConvertsHere(argc, argv)) {
    try {
      return RunCommand(kConvertCommand, argc, argv);
    } catch (const HandOverToCompanion&) {
    }
  }
  return RunCompanion(argv);
}
