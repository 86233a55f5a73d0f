#include "cli/convert_job.h"

#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/text_pane.h"
#include "cli/arguments.h"
#include "cli/output_file.h"
#include "table/glyph_random.h"

namespace mozaikan::cli {

void ConvertPicture(const std::string& picture, const std::string& output,
                    const ConvertSettings& settings, const GlyphTable& table) {
  // Each picture has a generator of its own: with a seed it draws exactly
  // what a run of that picture alone draws, whatever the other workers do.
  GlyphRandom random;
  if (settings.seed) random.Seed(*settings.seed);
  TextPane pane;
  ConvertNamedPicture(FromArg(picture), settings.blockSize, table, random, pane,
                      settings.decodeAhead, settings.method);

  // The art goes out as the pane's own pieces, never joined into one copy.
  if (!settings.utf8) return WriteOutput(output, pane.Parts());
  WriteOutput(output, Utf8FromCp932(pane.Text()));
}

}  // namespace mozaikan::cli
