// mozaikan-cli convert: the Work command without the window. Loads the glyph
// table through the text pane as start-up does, converts the picture in the
// mode --block selects, signs the art and writes it (CP932, or UTF-8 for
// terminals) to the picture's name with ".txt", to --output FILE, or to
// standard output with --output -. Nothing is written when a step fails.
// Several pictures are converted by --jobs workers, each to its own file.
#include "cli/convert_command.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include "base/file_system.h"
#include "base/text_pane.h"
#include "cli/art_names.h"
#include "cli/convert_batch.h"
#include "cli/convert_job.h"
#include "cli/glyph_table_choice.h"
#include "cli/output_file.h"
#include "table/glyph_table.h"
#include "table/table_file.h"

namespace mozaikan::cli {
namespace {

int32_t BlockSize(const ParsedArgs& args) {
  const long long n = IntegerArg("--block", args.Value("--block", "1"));
  if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
    throw UsageError("--block には 32 ビットの整数を指定してください");
  return static_cast<int32_t>(n);
}

// --tone auto|linear; none: the method's own. The parser checks the value.
std::optional<ToneMapping> ToneOf(const ParsedArgs& args) {
  if (!args.Has("--tone")) return std::nullopt;
  return args.Value("--tone", "") == "auto" ? ToneMapping::Auto : ToneMapping::Linear;
}

// --jobs N, by default the number of cores.
int Jobs(const ParsedArgs& args) {
  if (!args.Has("--jobs"))
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const long long n = IntegerArg("--jobs", args.Value("--jobs", ""));
  if (n < 1 || n > 1024) throw UsageError("--jobs には 1 から 1024 までの数を指定してください");
  return static_cast<int>(n);
}

ConvertSettings Settings(const ParsedArgs& args) {
  ConvertSettings settings;
  settings.blockSize = BlockSize(args);
  settings.utf8 = args.Value("--encoding", "cp932") == "utf-8";
  if (args.Has("--seed")) settings.seed = UnsignedArg("--seed", args.Value("--seed", ""));
  settings.method.tone = ToneOf(args);
  settings.method.effort = args.Value("--effort", "1") == "2" ? 2 : 1;
  return settings;
}

ArtNaming Naming(const ParsedArgs& args) {
  ArtNaming naming;
  naming.folder = args.Value("--output-dir", "");
  if (args.Has("--output-dir") && naming.folder.empty())
    throw UsageError("--output-dir にはフォルダを指定してください");
  naming.fullNames = args.Has("--full-names");
  return naming;
}

// Checks the command line whole before anything is read or written.
void CheckArguments(const ParsedArgs& args, const ArtNaming& naming) {
  const std::vector<std::string>& pictures = args.positional;
  if (pictures.empty()) throw UsageError("画像を指定してください");
  if (args.Has("--output") && (pictures.size() > 1 || args.Has("--output-dir")))
    throw UsageError("--output は画像が一つで --output-dir がないときだけ使えます");
  if (args.Has("--output"))
    RequireFormatOfName("--output", args.Value("--output", ""), "text");
  else
    RefuseCollisions(pictures, naming);
}

}  // namespace

int RunConvert(const ParsedArgs& args) {
  ConvertSettings settings = Settings(args);
  const ArtNaming naming = Naming(args);
  const int jobs = Jobs(args);
  const bool byShape = args.Value("--method", "tone") == "shape";
  CheckArguments(args, naming);

  TextPane pane;
  GlyphTable table;
  LoadGlyphTableFile(pane, table, FromArg(ChooseGlyphTable(args)));
  if (byShape && settings.blockSize >= 2) settings.method.shapes = &ShapesOf(table);
  const std::vector<std::string>& pictures = args.positional;
  if (args.Has("--output")) {
    ConvertPicture(pictures[0], args.Value("--output", ""), settings, table);
  } else if (naming.folder.empty() && pictures.size() == 1) {
    ConvertPicture(pictures[0], ArtName(pictures[0], naming), settings, table);
  } else {
    if (!naming.folder.empty()) MakeFolders(FromArg(naming.folder));
    settings.decodeAhead = 2 * static_cast<unsigned>(jobs) <= std::thread::hardware_concurrency();
    return ConvertBatch(pictures, naming, settings, table, jobs);
  }
  return 0;
}

}  // namespace mozaikan::cli
