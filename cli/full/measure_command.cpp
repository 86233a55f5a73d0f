// mozaikan-cli measure: the glyph meter's density and bias class of texts.
// A header line names the columns (none with --no-header); a text with a
// character CP932 cannot hold is named on standard error and the others are
// still measured, the exit status then 1, as when a file of a list is missing.
#include <cstdio>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/error.h"
#include "cli/file_reasons.h"
#include "cli/full/commands.h"
#include "cli/glyph_table_choice.h"
#include "cli/messages.h"
#include "meter/glyph_meter.h"
#include "table/glyph_table.h"

namespace mozaikan::cli {
namespace {

constexpr int kDpi = 96;

// The characters of a UTF-8 text that CP932 cannot hold, one after another.
std::string CharactersOutsideCp932(const std::string& text) {
  std::string outside;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    const std::string character = text.substr(i, n);
    if (!HoldsInCp932(character)) outside += character;
    i += n;
  }
  return outside;
}

}  // namespace

int RunMeasure(const ParsedArgs& args) {
  if (args.positional.empty()) throw UsageError("測る文字を指定してください");
  std::vector<std::pair<std::string, Bytes>> texts;
  int unmeasured = 0;
  for (const std::string& text : args.positional) {
    if (HoldsInCp932(text)) {
      texts.emplace_back(text, Cp932FromUtf8(text));
      continue;
    }
    ++unmeasured;
    std::fprintf(Messages(), "%s\n",
                 Printable("「" + text + "」は CP932 で表せない文字（" +
                           CharactersOutsideCp932(text) + "）を含むので測れません")
                     .c_str());
  }
  TextPane pane;
  GlyphTable table;
  LoadChosenTable(args, ChooseGlyphTable(args), pane, table);
  GlyphMeter meter;
  meter.SetUp(kDpi);
  if (!args.Has("--no-header")) std::printf("文字\t濃度\t偏り\n");
  for (const auto& [shown, text] : texts) {
    const int32_t density = meter.GlyphDensity(text);
    const int32_t biasClass = meter.GlyphBias(text, table.MaxRow);
    std::printf("%s\t%d\t%d\n", Printable(shown).c_str(), density, biasClass);
  }
  return unmeasured > 0 ? 1 : 0;
}

}  // namespace mozaikan::cli
