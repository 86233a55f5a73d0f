// mozaikan-cli show: each picture's art on the terminal, fitted to it, by
// shape and in its colours where the terminal has them, animations played.
// Writes no file.
#include <algorithm>
#include <cstdio>
#include <string>

#include "art/text_pane.h"
#include "base/error.h"
#include "cli/convert_job.h"
#include "cli/full/any_picture_backend.h"
#include "cli/full/art_player.h"
#include "cli/full/commands.h"
#include "cli/glyph_table_choice.h"
#include "cli/messages.h"
#include "cli/show_settings.h"
#include "table/exact_width.h"
#include "table/glyph_table.h"
#include "table/terminal_unit_shapes.h"
#include "terminal/interrupts.h"
#include "terminal/printable_text.h"

namespace mozaikan::cli {

int RunShow(const ParsedArgs& args) {
  const std::vector<std::string>& pictures = args.positional;
  if (pictures.empty()) throw UsageError("画像を指定してください");
  if (std::count(pictures.begin(), pictures.end(), "-") > 1)
    throw UsageError("標準入力（-）は一度だけ指定できます");
  ShowSettings settings = ShowSettingsOf(args, pictures.size());
  TextPane pane;
  GlyphTable table;
  LoadChosenTable(args, ChooseGlyphTable(args), pane, table);
  if (settings.art.exactWidth) table = ExactWidthTable(table);
  // Two colours a cell choose by shape whatever the method.
  // Two colours a cell fit each unit as the terminal draws it, in its pair
  // of cells; by shape alone the art is convert's.
  UnitShapes terminalShapes;
  if (settings.art.art.fill == Fill::Cell) {
    terminalShapes = TerminalUnitShapes(AnyPictureBackend().ShapesOf(table));
    settings.art.art.shapes = &terminalShapes;
  } else if (args.Value("--method", "shape") == "shape") {
    settings.art.art.shapes = &AnyPictureBackend().ShapesOf(table);
  }

  InterruptWatch interrupts;
  ArtPlayer player(settings, table);
  int status = 0;
  for (const std::string& picture : pictures) {
    if (InterruptWatch::Caught()) break;
    // One picture fails as convert's does; of several, each failure is
    // reported by name and the others are still shown.
    if (pictures.size() == 1) {
      player.Show(picture);
      break;
    }
    try {
      player.Show(picture);
    } catch (const Error& e) {
      std::fflush(stdout);
      std::fprintf(Messages(), "%s: %s\n", PrintableText(picture).c_str(), e.Utf8().c_str());
      status = 1;
    }
  }
  interrupts.EndAsSignalled();
  return status;
}

}  // namespace mozaikan::cli
