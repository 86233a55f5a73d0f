// mozaikan-cli as the user starts it. Loading the toolkit costs about as much
// as decoding a large JPEG picture, so this program links none of it and
// includes none of its headers: it runs convert by itself when every picture
// takes the JPEG branch and every option given is one it runs (a row of the
// option table marked for it), and hands everything else (other pictures,
// commands and options, usage errors, --help) to the full program, which
// replaces it with the same arguments. Either way the output bytes, messages
// and exit status are the same.
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/companion.h"
#include "cli/convert_command.h"
#include "cli/glyph_table_choice.h"
#include "cli/option_table.h"
#include "cli/output_file.h"
#include "cli/run_command.h"
#include "picture/picture_file.h"

namespace mozaikan::cli {

namespace {

bool RunsOption(const std::string& name) {
  const OptionRow* row = FindOption("convert", name);
  return row && row->front;
}

// True for "convert" with arguments it parses without a usage error, no
// --help, only options it runs, text to write (no --output name of another
// format), and at least one picture, all of which take the JPEG branch. By
// shape it converts only with the units' shapes stored by an earlier run
// (jpeg_picture_backend.h); without them it hands the command on.
bool ConvertsHere(int argc, char** argv) {
  if (argc < 3 || std::string(argv[1]) != "convert") return false;
  ParsedArgs args;
  try {
    args = Parse("convert", std::vector<std::string>(argv + 2, argv + argc));
  } catch (const UsageError&) {
    return false;
  }
  if (args.help || args.positional.empty()) return false;
  const std::string output = args.Value("--output", "-");
  if (output != "-" && !FormatOfName(output).empty() && FormatOfName(output) != "text")
    return false;
  for (const auto& [name, value] : args.values)
    if (!RunsOption(name)) return false;
  for (const std::string& name : args.switches)
    if (!RunsOption(name)) return false;
  for (const std::string& picture : args.positional)
    if (!TakesJpegBranch(FromArg(picture))) return false;
  return true;
}

}  // namespace
}  // namespace mozaikan::cli

int main(int argc, char** argv) {
  using namespace mozaikan::cli;
  SetUpSignals();
  FindInstalledData(MOZAIKAN_DATA_FROM_PROGRAM);
  if (ConvertsHere(argc, argv)) {
    try {
      return RunCommand("convert", RunConvertOfJpegPictures, argc, argv);
    } catch (const HandOverToCompanion&) {
    }
  }
  return RunCompanion(argv);
}
