// mozaikan-cli build-table: the table builder without the window.
#include <cstdio>

#include "base/text_pane.h"
#include "cli/commands.h"
#include "meter/glyph_meter.h"
#include "meter/table_builder.h"
#include "table/glyph_table.h"
#include "table/table_file.h"

namespace mozaikan::cli {
namespace {

// The meter is set up at this fixed dpi before the builder uses it.
constexpr int kDpi = 96;

int RunBuildTable(const ParsedArgs& args) {
  // Each Has is a bool, so the sum counts how many sources were given.
  const int sources = args.Has("--kana") + args.Has("--abcd") + args.Has("--text");
  if (sources != 1) throw UsageError("give exactly one of --kana, --abcd and --text FILE");
  if (!args.Has("--output")) throw UsageError("missing --output OUT");
  if (!args.positional.empty()) throw UsageError("unexpected argument " + args.positional.front());

  TextPane pane;
  GlyphTable table;
  // Without --table the glyph table is read from "MSG.dll".
  LoadGlyphTableFile(pane, table, FromArg(args.Value("--table", "MSG.dll")));
  GlyphMeter meter;
  meter.SetUp(kDpi);
  TableBuilder builder(pane, table, meter);
  if (args.Has("--text")) {
    TextPane text;
    text.Load(FromArg(args.Value("--text", "")));
    // The builder is cleared first so only the text's units are filed; Classify returns how many
    // units of a line it skipped.
    builder.Clear();
    int skipped = 0;
    for (int i = 0; i < text.Count(); ++i) skipped += builder.Classify(text.Line(i));
    if (skipped > 0)
      std::fprintf(stderr, "skipped %d unit(s) holding a half-width comma\n", skipped);
  } else {
    builder.FileHalfWidthPairs(args.Has("--kana") ? 1 : 2);
  }
  builder.SaveAs(FromArg(args.Value("--output", "")));
  return 0;
}

}  // namespace

// The option table of build-table: "--text", "--table" and "--output" take values, "--kana" and
// "--abcd" are switches.
const Command kBuildTableCommand = {
    "build-table",
    "mozaikan-cli build-table (--kana | --abcd | --text FILE) [--table FILE] --output OUT",
    RunBuildTable,
    {"--text", "--table", "--output"},
    {"--kana", "--abcd"}};

}  // namespace mozaikan::cli
