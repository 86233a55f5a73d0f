// The pictures of mozaikan-cli show, one after another on standard output:
// each converted to art of the settings' fit, an animation played frame by
// frame at its own times while standard output is a terminal (its first
// frame otherwise), the cursor hidden meanwhile and the terminal left with
// its cursor shown and its colours reset however the play ends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/full/any_picture_backend.h"
#include "cli/show_settings.h"
#include "convert/art_request.h"
#include "convert/cell_fill_chooser.h"
#include "convert/shape_chooser.h"
#include "table/glyph_random.h"

class QImage;

namespace mozaikan {
class TextPane;
struct CellColours;
struct GlyphTable;
struct SourcePicture;
}  // namespace mozaikan

namespace mozaikan::cli {

class ArtPlayer {
 public:
  ArtPlayer(const ShowSettings& settings, const GlyphTable& table);
  ArtPlayer(const ArtPlayer&) = delete;
  ArtPlayer& operator=(const ArtPlayer&) = delete;

  // Shows the picture named by the command-line argument ("-": standard
  // input, which is read whole, so once). Raises the picture's error. Once a signal is noted
  // (InterruptWatch) nothing more is written and the play ends.
  void Show(const std::string& picture);

 private:
  void ShowFile(const std::string& picture);
  void ShowStandardInput();
  void Play(std::string data, const char* kind, const std::string& picture);
  // The art of a picture or a frame, each line ended, as the terminal takes
  // it: the signed art a conversion writes into an empty pane with the
  // options of the settings.
  using Conversion = std::function<CellColours(TextPane& pane)>;
  std::string ArtOf(const SourcePicture& picture);
  std::string ArtOf(const QImage& frame);
  std::string ArtOf(const Conversion& convert);
  void Write(std::string_view bytes);

  const ShowSettings& settings_;
  AnyPictureBackend backend_;
  // The settings' art, one cell a pixel of the fit's block, the generator
  // seeded once for every picture and frame.
  ArtRequest request_;
  std::optional<ShapeChooser> chooser_;
  std::optional<CellFillChooser> cellFillChooser_;
  GlyphRandom random_;
};

}  // namespace mozaikan::cli
