// mozaikan-cli convert: the Work command without the window. Loads the glyph
// table through the text pane as start-up does, converts the picture in the
// mode --block selects, signs the art and writes it (CP932, or UTF-8 for
// terminals) to the picture's name with ".txt", to --output FILE, or to
// standard output with --output -. Nothing is written when a step fails.
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/error.h"
#include "base/file_system.h"
#include "table/table_file.h"
#include "base/text_pane.h"
#include "cli/commands.h"
#include "convert/signing.h"
#include "convert/source_picture.h"
#include "convert/work_command.h"
#include "meter/unit_lattices.h"
#include "table/glyph_random.h"
#include "table/glyph_table.h"

namespace mozaikan::cli {
namespace {

bool WantsUtf8(const ParsedArgs& args) {
  const std::string encoding = args.Value("--encoding", "cp932");
  if (encoding == "utf-8" || encoding == "utf8" || encoding == "UTF-8") return true;
  if (encoding == "cp932" || encoding == "CP932") return false;
  throw UsageError("--encoding takes utf-8 or cp932");
}

int32_t BlockSize(const ParsedArgs& args) {
  const long long n = IntegerArg("--block", args.Value("--block", "1"));
  if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
    throw UsageError("--block takes a 32-bit integer");
  return static_cast<int32_t>(n);
}

void WriteToStandardOutput(const std::vector<std::string_view>& parts) {
  for (const std::string_view data : parts)
    if (std::fwrite(data.data(), 1, data.size(), stdout) != data.size()) throw WriteError();
  if (std::fflush(stdout) != 0) throw WriteError();
}

// True for --method shape, false for --method tone (the default).
bool ByShape(const ParsedArgs& args) {
  const std::string method = args.Value("--method", "tone");
  if (method == "shape") return true;
  if (method == "tone") return false;
  throw UsageError("--method takes tone or shape");
}

int Run(const ParsedArgs& args) {
  if (args.positional.size() != 1) throw UsageError("one PICTURE is needed");
  const Bytes picture = FromArg(args.positional[0]);
  const int32_t blockSize = BlockSize(args);
  const bool utf8 = WantsUtf8(args);
  const bool byShape = ByShape(args);
  GlyphRandom random;
  if (args.Has("--seed")) random.Seed(UnsignedArg("--seed", args.Value("--seed", "")));

  TextPane pane;
  GlyphTable table;
  LoadGlyphTableFile(pane, table, FromArg(args.Value("--table", "MSG.dll")));
  UnitShapeCache shapes;
  ConvertAndSign(picture, blockSize, table, random, pane,
                 byShape && blockSize >= 2 ? &shapes.For(table) : nullptr);

  // The art goes out as the pane's own pieces, never joined into one copy.
  const std::string utf8Text = utf8 ? Utf8FromCp932(pane.Text()) : std::string();
  const std::vector<std::string_view> parts =
      utf8 ? std::vector<std::string_view>{utf8Text} : pane.Parts();
  const std::string output = args.Value("--output", "");
  if (output == "-") {
    WriteToStandardOutput(parts);
  } else {
    WriteFileAtomically(output.empty() ? ChangeExtension(picture, "txt") : FromArg(output), parts);
  }
  return 0;
}

}  // namespace

const Command kConvertCommand = {
    "convert",
    "mozaikan-cli convert PICTURE [--block N] [--table FILE] [--seed S] [--output FILE|-] "
    "[--encoding cp932|utf-8] [--method tone|shape]",
    Run,
    {"--block", "--table", "--seed", "--output", "--encoding", "--method"},
    {}};

}  // namespace mozaikan::cli
