// mozaikan-cli measure: the glyph meter's density and bias class of texts.
#include <cstdio>

#include "art/text_pane.h"
#include "cli/full/commands.h"
#include "cli/glyph_table_choice.h"
#include "meter/glyph_meter.h"
#include "table/glyph_table.h"
#include "table/table_file.h"

namespace mozaikan::cli {
namespace {

constexpr int kDpi = 96;

}  // namespace

int RunMeasure(const ParsedArgs& args) {
  if (args.positional.empty()) throw UsageError("測る文字を指定してください");
  std::vector<Bytes> texts;
  for (const std::string& text : args.positional) texts.push_back(TextFromArg(text));
  TextPane pane;
  GlyphTable table;
  LoadGlyphTableFile(pane, table, FromArg(ChooseGlyphTable(args)));
  GlyphMeter meter;
  meter.SetUp(kDpi);
  for (size_t i = 0; i < texts.size(); ++i) {
    const int32_t density = meter.GlyphDensity(texts[i]);
    const int32_t biasClass = meter.GlyphBias(texts[i], table.MaxRow);
    std::printf("%s\t%d\t%d\n", args.positional[i].c_str(), density, biasClass);
  }
  return 0;
}

}  // namespace mozaikan::cli
