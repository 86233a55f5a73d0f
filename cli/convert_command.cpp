// mozaikan-cli convert: the Work command without the window. Loads the glyph
// table through the text pane as start-up does, converts the picture in the
// mode --block (or --width) selects, for the ground --background names, signs
// the art and writes it in the format of --format (text: CP932, or UTF-8 for
// terminals; an HTML page, SVG or a picture) to the picture's name with the
// format's extension, to --output FILE, or to standard output with
// --output -. Nothing is written when a step fails. Several pictures are
// converted by --jobs workers, each to its own file.
#include "cli/convert_command.h"

#include <algorithm>
#include <limits>
#include <string>
#include <thread>

#include "art/text_pane.h"
#include "cli/art_names.h"
#include "cli/convert_batch.h"
#include "cli/convert_job.h"
#include "cli/convert_settings.h"
#include "cli/file_reasons.h"
#include "cli/glyph_table_choice.h"
#include "cli/jpeg_picture_backend.h"
#include "cli/output_file.h"
#include "cli/output_not_input.h"
#include "cli/picture_backend.h"
#include "table/exact_width.h"
#include "table/glyph_table.h"

namespace mozaikan::cli {
namespace {

// --jobs N, by default the number of cores.
int Jobs(const ParsedArgs& args) {
  if (!args.Has("--jobs"))
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const long long n = IntegerArg("--jobs", args.Value("--jobs", ""));
  if (n < 1 || n > 1024) throw UsageError("--jobs には 1 から 1024 までの数を指定してください");
  return static_cast<int>(n);
}

ArtNaming Naming(const ParsedArgs& args, const ConvertSettings& settings) {
  ArtNaming naming;
  naming.extension = ExtensionOf(settings.format);
  naming.folder = args.Value("--output-dir", "");
  if (args.Has("--output-dir") && naming.folder.empty())
    throw UsageError("--output-dir にはフォルダを指定してください");
  naming.fullNames = args.Has("--full-names");
  return naming;
}

// Checks the pictures and where their art goes.
void CheckPictures(const ParsedArgs& args) {
  const std::vector<std::string>& pictures = args.positional;
  if (pictures.empty()) throw UsageError("画像を指定してください");
  if (args.Has("--output") && (pictures.size() > 1 || args.Has("--output-dir")))
    throw UsageError("--output は画像が一つで --output-dir がないときだけ使えます");
}

// No art is written over a picture or the table read.
void RefuseOutputsOverInputs(const ParsedArgs& args, const ArtNaming& naming,
                             const std::string& table) {
  CommandInputs inputs;
  inputs.Add(table);
  for (const std::string& picture : args.positional) inputs.Add(picture);
  if (args.Has("--output")) return inputs.RefuseAsOutput(args.Value("--output", ""));
  for (const std::string& picture : args.positional)
    inputs.RefuseAsOutput(ArtName(picture, naming));
}

}  // namespace

int RunConvert(const ParsedArgs& args, const PictureBackend& backend) {
  const int jobs = Jobs(args);
  CheckPictures(args);
  // The whole command line is checked before anything is read or written.
  ConvertSettings settings = SettingsOf(args);
  const ArtNaming naming = Naming(args, settings);
  if (!args.Has("--output")) RefuseCollisions(args.positional, naming);
  const std::string tableName = ChooseGlyphTable(args);
  RefuseOutputsOverInputs(args, naming, tableName);
  const bool byShape = args.Value("--method", "tone") == "shape";

  TextPane pane;
  GlyphTable table;
  LoadChosenTable(args, tableName, pane, table);
  if (settings.exactWidth) table = ExactWidthTable(table);
  settings.art.table = &table;
  // With a width the block is the picture's to choose.
  if ((byShape && (settings.art.blockSize >= 2 || settings.art.columns > 0)) ||
      (settings.art.fill == Fill::Cell && settings.art.colours))
    settings.art.shapes = &backend.ShapesOf(table);
  if (settings.format == "png" || settings.format == "jpeg") backend.ReadyToDraw();
  const std::vector<std::string>& pictures = args.positional;
  if (args.Has("--output")) {
    ConvertPicture(pictures[0], args.Value("--output", ""), settings, backend);
  } else if (naming.folder.empty() && pictures.size() == 1) {
    ConvertPicture(pictures[0], ArtName(pictures[0], naming), settings, backend);
  } else {
    if (!naming.folder.empty()) MakeFoldersNamed(naming.folder);
    settings.decodeAhead = 2 * static_cast<unsigned>(jobs) <= std::thread::hardware_concurrency();
    return ConvertBatch(pictures, naming, settings, backend, jobs);
  }
  return 0;
}

int RunConvertOfJpegPictures(const ParsedArgs& args) {
  return RunConvert(args, JpegPictureBackend());
}

}  // namespace mozaikan::cli
