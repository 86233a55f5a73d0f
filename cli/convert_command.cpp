// mozaikan-cli convert: the Work command without the window. Loads the glyph
// table through the text pane as start-up does, converts the picture in the
// mode --block selects, signs the art and writes it (CP932, or UTF-8 for
// terminals) to the picture's name with ".txt", to --output FILE, or to
// standard output with --output -. Nothing is written when a step fails.
// Several pictures are converted by --jobs workers, each to its own file.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include "base/text_pane.h"
#include "cli/commands.h"
#include "cli/convert_batch.h"
#include "cli/convert_job.h"
#include "table/glyph_table.h"
#include "table/table_file.h"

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

// True for --method shape, false for --method tone (the default).
bool ByShape(const ParsedArgs& args) {
  const std::string method = args.Value("--method", "tone");
  if (method == "shape") return true;
  if (method == "tone") return false;
  throw UsageError("--method takes tone or shape");
}

// --tone auto|linear; none: the method's own.
std::optional<ToneMapping> ToneOf(const ParsedArgs& args) {
  if (!args.Has("--tone")) return std::nullopt;
  const std::string tone = args.Value("--tone", "");
  if (tone == "auto") return ToneMapping::Auto;
  if (tone == "linear") return ToneMapping::Linear;
  throw UsageError("--tone takes auto or linear");
}

// --effort N: 1 (each cell in turn) or 2 (and a pass over the whole art).
int EffortOf(const ParsedArgs& args) {
  if (!args.Has("--effort")) return 1;
  const long long n = IntegerArg("--effort", args.Value("--effort", ""));
  if (n < 1 || n > 2) throw UsageError("--effort takes 1 or 2");
  return static_cast<int>(n);
}

// --jobs N, by default the number of cores.
int Jobs(const ParsedArgs& args) {
  if (!args.Has("--jobs"))
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const long long n = IntegerArg("--jobs", args.Value("--jobs", ""));
  if (n < 1 || n > 1024) throw UsageError("--jobs takes a number from 1 to 1024");
  return static_cast<int>(n);
}

int Run(const ParsedArgs& args) {
  const std::vector<std::string>& pictures = args.positional;
  if (pictures.empty()) throw UsageError("a PICTURE is needed");
  if (args.Has("--output") && (pictures.size() > 1 || args.Has("--output-dir")))
    throw UsageError("--output applies to one PICTURE only, without --output-dir");
  ConvertSettings settings;
  settings.blockSize = BlockSize(args);
  settings.utf8 = WantsUtf8(args);
  if (args.Has("--seed")) settings.seed = UnsignedArg("--seed", args.Value("--seed", ""));
  const bool byShape = ByShape(args);
  settings.method.tone = ToneOf(args);
  settings.method.effort = EffortOf(args);
  const int jobs = Jobs(args);
  const std::string folder = args.Value("--output-dir", "");
  if (args.Has("--output-dir") && folder.empty()) throw UsageError("--output-dir takes a folder");

  TextPane pane;
  GlyphTable table;
  LoadGlyphTableFile(pane, table, FromArg(args.Value("--table", "MSG.dll")));
  if (byShape && settings.blockSize >= 2) settings.method.shapes = &ShapesOf(table);
  if (pictures.size() > 1 || !folder.empty()) {
    settings.decodeAhead = 2 * static_cast<unsigned>(jobs) <= std::thread::hardware_concurrency();
    return ConvertBatch(pictures, folder, settings, table, jobs);
  }
  const std::string output = args.Value("--output", "");
  ConvertPicture(pictures[0], output.empty() ? DefaultOutput(pictures[0], "") : output, settings,
                 table);
  return 0;
}

}  // namespace

const Command kConvertCommand = {
    "convert",
    "mozaikan-cli convert PICTURE... [--block N] [--table FILE] [--seed S] "
    "[--output FILE|-] [--output-dir DIR] [--jobs N] [--encoding cp932|utf-8] "
    "[--method tone|shape] [--tone auto|linear] [--effort 1|2]",
    Run,
    {"--block", "--table", "--seed", "--output", "--output-dir", "--jobs", "--encoding", "--method",
     "--tone", "--effort"},
    {}};

}  // namespace mozaikan::cli
