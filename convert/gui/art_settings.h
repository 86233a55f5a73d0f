// The options of the art that the window remembers (page 設定 shows them,
// under the command line's names), as the Work command and the preview on
// page Ascii変換 use them: each a key of the settings file
// (RememberedOptions), its values the command line's words.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "art/background.h"
#include "base/bytes.h"
#include "convert/art_request.h"
#include "tone/tone_curve.h"

namespace mozaikan {

class RememberedOptions;
struct GlyphTable;
struct UnitShapes;

// --method: "true" chooses units by shape (the check box 形で選ぶ on page
// Ascii変換 shows it too), anything else by tone.
inline constexpr char kShapeMethodKey[] = "convert/byShape";
inline constexpr char kShapeMethodCaption[] = "形で選ぶ";
// --tone: "auto" or "linear"; none (or anything else), the method's own
// mapping (auto by shape, linear by tone).
inline constexpr char kToneMappingKey[] = "convert/tone";
// --effort: "2" goes over the whole art once each cell is chosen by shape;
// anything else, 1.
inline constexpr char kEffortKey[] = "convert/effort";
// --table: the glyph table file the art is made with; none, the window's own
// table ("MSG.dll" as start-up loaded it and page 漢字分類 edits it).
inline constexpr char kTableFileKey[] = "convert/table";
// Whether page Ascii変換 shows the picture's art instead of the picture.
inline constexpr char kPreviewKey[] = "convert/preview";
inline constexpr char kPreviewCaption[] = "文字で表示";

// The shapes of a table's units; may be asked for from any thread.
using ShapesOf = std::function<std::shared_ptr<const UnitShapes>(const GlyphTable&)>;

struct ArtSettings {
  bool byShape = false;
  std::optional<ToneMapping> tone;
  int effort = 1;
  // --background and --colour (art/gui/look_options.h): the ground the art is
  // made for and drawn on, and whether it is drawn in its cells' colours.
  Background background = Background::Light;
  bool colour = false;
  Bytes tableFile;

  // As the window remembers them now.
  static ArtSettings Remembered(const RememberedOptions& options);

  // The table to convert with: a copy of the window's, or the table file read
  // as start-up reads "MSG.dll" (raising its errors).
  GlyphTable TableFrom(const GlyphTable& windowTable) const;
  // The shapes a conversion with that table and block size goes by (none by
  // tone), to be kept while it runs.
  std::shared_ptr<const UnitShapes> ShapesFor(int32_t blockSize, const GlyphTable& table,
                                              const ShapesOf& shapesOf) const;
  // The art these options ask for with that block size, table and shapes
  // (the colours gathered are the caller's choice).
  ArtRequest Request(int32_t blockSize, const GlyphTable& table, const UnitShapes* shapes) const;
};

}  // namespace mozaikan
