// mozaikan-cli render: the picture page without the window. Loads TEXT into
// the text pane, signs it, draws it on the 1280 x 960 (or 960 x 1280) white
// raster and saves that as a JPEG of quality 90, or as PNG when the --output
// name ends in ".png".

#include "base/file_system.h"
#include "base/text_pane.h"
#include "cli/commands.h"
#include "output/jpeg_writer.h"
#include "output/picture.h"
#include "output/png_writer.h"

namespace mozaikan::cli {
namespace {

int Render(const ParsedArgs& args) {
  if (args.positional.size() != 1) throw UsageError("expected one TEXT");
  const GuiApplication application;

  const Bytes text = FromArg(args.positional[0]);
  TextPane pane;
  pane.Load(text);
  RenderedPicture picture;
  picture.Render(pane);
  if (args.Has("--output")) {
    const Bytes output = FromArg(args.Value("--output", ""));
    WriteFileAtomically(output, WantsPng(output) ? EncodePng(picture.Raster())
                                                 : EncodeJpeg(picture.Raster(), kPictureQuality));
  } else {
    picture.Save(text);
  }
  return 0;
}

}  // namespace

const Command kRenderCommand = {
    "render", "mozaikan-cli render TEXT [--output FILE]", Render, {"--output"}, {}};

}  // namespace mozaikan::cli
