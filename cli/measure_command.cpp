// mozaikan-cli measure: the glyph meter's density and bias class of texts.
#include <cstdio>

#include "base/text_pane.h"
#include "cli/commands.h"
#include "meter/glyph_meter.h"
#include "table/glyph_table.h"
#include "table/table_file.h"

namespace mozaikan::cli {
namespace {

// The single resolution the meter is set up at for every text.
constexpr int kDpi = 96;

int RunMeasure(const ParsedArgs& args) {
  // Thrown as a usage error, so the run ends with status 2 and the usage line.
  if (args.positional.empty()) throw UsageError("no TEXT to measure");
  TextPane pane;
  GlyphTable table;
  // Without --table the name "MSG.dll" is used.
  LoadGlyphTableFile(pane, table, FromArg(args.Value("--table", "MSG.dll")));
  GlyphMeter meter;
  meter.SetUp(kDpi);
  for (const std::string& text : args.positional) {
    const Bytes bytes = FromArg(text);
    const int32_t density = meter.GlyphDensity(bytes);
    // The bias class depends on the loaded table's MaxRow.
    const int32_t biasClass = meter.GlyphBias(bytes, table.MaxRow);
    // One tab-separated line per text, in argument order: the text as given, its density, its bias
    // class.
    std::printf("%s\t%d\t%d\n", text.c_str(), density, biasClass);
  }
  return 0;
}

}  // namespace

const Command kMeasureCommand = {
    "measure", "mozaikan-cli measure [--table FILE] TEXT...", RunMeasure, {"--table"}, {}};

}  // namespace mozaikan::cli
