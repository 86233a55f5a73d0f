/*
 * Reads the remembered art options into ArtSettings, and turns them into the table, the shapes and
 * the ArtRequest that a conversion uses.
 */
#include "convert/gui/art_settings.h"

#include "art/gui/look_options.h"
#include "art/text_pane.h"
#include "base/cp932.h"
#include "convert/work_job.h"
#include "table/glyph_table.h"
#include "table/table_file.h"
#include "widgets/remembered_options.h"

namespace mozaikan {

ArtSettings ArtSettings::Remembered(const RememberedOptions& options) {
  ArtSettings settings;
  // Any value but exactly "true", none included, means by tone.
  settings.byShape = options.Value(QLatin1String(kShapeMethodKey)) == QLatin1String("true");
  const QString tone = options.Value(QLatin1String(kToneMappingKey));
  // Any other value leaves tone empty, which means the method's own mapping.
  if (tone == QLatin1String("auto")) settings.tone = ToneMapping::Auto;
  if (tone == QLatin1String("linear")) settings.tone = ToneMapping::Linear;
  const QString effort = options.Value(QLatin1String(kEffortKey));
  // "3" gives 3 and "2" gives 2; any other value, none included, gives 1.
  settings.effort = effort == QLatin1String("3") ? 3 : effort == QLatin1String("2") ? 2 : 1;
  settings.background = RememberedBackground(options);
  settings.colour = RememberedColour(options);
  // Names as the system has them (see Cp932NameFromUtf8).
  settings.tableFile =
      Cp932NameFromUtf8(options.Value(QLatin1String(kTableFileKey)).toUtf8().toStdString());
  return settings;
}

GlyphTable ArtSettings::TableFrom(const GlyphTable& windowTable) const {
  // An empty file name means the window's table, returned as a copy.
  if (tableFile.empty()) return windowTable;
  GlyphTable table;
  // The pane passed to the loader is local and is dropped once the table is read.
  TextPane pane;
  LoadGlyphTableFile(pane, table, tableFile);
  return table;
}

std::shared_ptr<const UnitShapes> ArtSettings::ShapesFor(int32_t blockSize, const GlyphTable& table,
                                                         const ShapesOf& shapesOf) const {
  // The shapes are drawn only for a conversion that goes by them.
  if (byShape && blockSize >= 2) return shapesOf(table);
  return nullptr;
}

ArtRequest ArtSettings::Request(int32_t blockSize, const GlyphTable& table,
                                const UnitShapes* shapes) const {
  // The colours field keeps ArtRequest's default; each caller sets it as it needs.
  ArtRequest request;
  request.table = &table;
  request.blockSize = blockSize;
  request.shapes = shapes;
  request.tone = tone;
  request.effort = effort;
  request.background = background;
  return request;
}

}  // namespace mozaikan
