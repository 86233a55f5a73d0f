// mozaikan-cli render: the picture page without the window. Loads TEXT into
// the text pane, signs it, draws it on the 1280 x 960 (or 960 x 1280) white
// raster (black, with light ink, for --background dark) and saves that as a JPEG of quality 90
// (P_TEXT.Jpg), or to --output: PNG for a name ending in ".png", JPEG otherwise; "-" is standard
// output. A file that is no text (a picture, NUL bytes) is refused, and so
// is an output that is the text itself.
#include "art/text_pane.h"
#include "base/file_system.h"
#include "cli/file_reasons.h"
#include "cli/full/commands.h"
#include "cli/full/gui_application.h"
#include "cli/output_file.h"
#include "cli/output_not_input.h"
#include "output/art_image.h"
#include "output/jpeg_writer.h"
#include "output/png_writer.h"

namespace mozaikan::cli {

int RunRender(const ParsedArgs& args) {
  if (args.positional.size() != 1) throw UsageError("文字絵のテキストを一つ指定してください");
  const std::string output = args.Value("--output", "");
  const bool png = output != "-" && WantsPng(output);
  if (args.Has("--output")) RequireFormatOfName("--output", output, png ? "png" : "jpeg");
  const Bytes text = FromArg(args.positional[0]);
  CommandInputs inputs;
  inputs.Add(args.positional[0]);
  inputs.RefuseAsOutput(args.Has("--output") ? output : OsPath(ArtImageFileName(text)));
  RequireText(args.positional[0]);
  const GuiApplication application;

  TextPane pane;
  pane.Load(text);
  ArtImage picture;
  ArtLook look;
  if (args.Value("--background", "light") == "dark") look.background = Background::Dark;
  picture.Render(pane, look);
  if (!args.Has("--output")) {
    WritingNamed(OsPath(ArtImageFileName(text)), [&] { picture.Save(text); });
  } else {
    WriteOutput(output,
                png ? EncodePng(picture.Raster()) : EncodeJpeg(picture.Raster(), kArtImageQuality));
  }
  return 0;
}

}  // namespace mozaikan::cli
