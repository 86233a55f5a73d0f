// mozaikan-cli build-table: the table builder without the window.
#include <cstdio>

#include "art/text_pane.h"
#include "cli/file_reasons.h"
#include "cli/full/commands.h"
#include "cli/glyph_table_choice.h"
#include "cli/messages.h"
#include "cli/output_file.h"
#include "cli/output_not_input.h"
#include "meter/glyph_meter.h"
#include "meter/table_builder.h"
#include "table/glyph_table.h"

namespace mozaikan::cli {
namespace {

// Resolution handed to the meter's SetUp; the measure and score commands use the same value.
constexpr int kDpi = 96;

void CheckArguments(const ParsedArgs& args) {
  // Each Has counts as 0 or 1, so the sum is the number of sources given, and both none and two or
  // more fail.
  const int sources = args.Has("--kana") + args.Has("--abcd") + args.Has("--text");
  if (sources != 1) throw UsageError("--kana, --abcd, --text FILE のどれか一つを指定してください");
  if (!args.Has("--output")) throw UsageError("--output OUT を指定してください");
  if (!args.positional.empty()) throw UsageError("余分な引数 " + args.positional.front());
  RequireFormatOfName("--output", args.Value("--output", ""), "text");
}

void FileText(TableBuilder& builder, const std::string& name) {
  RequireText(name);
  TextPane text;
  text.Load(FromArg(name));
  // The builder is cleared before classifying, and the results of Classify are summed line by line
  // into the single count the message reports.
  builder.Clear();
  int skipped = 0;
  for (int i = 0; i < text.Count(); ++i) skipped += builder.Classify(text.Line(i));
  if (skipped > 0)
    std::fprintf(Messages(), "「,」を含む文字は登録できません（%d 個を飛ばしました）\n", skipped);
}

}  // namespace

int RunBuildTable(const ParsedArgs& args) {
  CheckArguments(args);
  const std::string tableName = ChooseGlyphTable(args);
  CommandInputs inputs;
  // The table and the text file are recorded as inputs so that RefuseAsOutput rejects an --output
  // naming either of them.
  inputs.Add(tableName);
  if (args.Has("--text")) inputs.Add(args.Value("--text", ""));
  inputs.RefuseAsOutput(args.Value("--output", ""));
  TextPane pane;
  GlyphTable table;
  LoadChosenTable(args, tableName, pane, table);
  GlyphMeter meter;
  meter.SetUp(kDpi);
  TableBuilder builder(pane, table, meter);
  // CheckArguments already required exactly one source, so without --text, --kana passes 1 and
  // --abcd passes 2 to FileHalfWidthPairs.
  if (args.Has("--text"))
    FileText(builder, args.Value("--text", ""));
  else
    builder.FileHalfWidthPairs(args.Has("--kana") ? 1 : 2);
  const std::string output = args.Value("--output", "");
  // A named file is saved by the builder itself, while "-" goes through AddRows into the pane,
  // whose parts are written to standard output.
  if (output != "-") {
    WritingNamed(output, [&] { builder.SaveAs(FromArg(output)); });
    return 0;
  }
  builder.AddRows();
  WriteOutput(output, pane.Parts());
  return 0;
}

}  // namespace mozaikan::cli
