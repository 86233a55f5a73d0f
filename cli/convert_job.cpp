#include "cli/convert_job.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/error.h"
#include "base/file_extensions.h"
#include "base/file_system.h"
#include "base/text_pane.h"
#include "cli/cli_support.h"
#include "table/glyph_random.h"

namespace mozaikan::cli {
namespace {

void WriteToStandardOutput(const std::vector<std::string_view>& parts) {
  for (const std::string_view data : parts)
    if (std::fwrite(data.data(), 1, data.size(), stdout) != data.size()) throw WriteError();
  if (std::fflush(stdout) != 0) throw WriteError();
}

}  // namespace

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
  const std::string utf8Text = settings.utf8 ? Utf8FromCp932(pane.Text()) : std::string();
  const std::vector<std::string_view> parts =
      settings.utf8 ? std::vector<std::string_view>{utf8Text} : pane.Parts();
  if (output == "-") return WriteToStandardOutput(parts);
  WriteFileAtomically(FromArg(output), parts);
}

std::string DefaultOutput(const std::string& picture, const std::string& folder) {
  if (folder.empty()) return Utf8FromCp932(ChangeExtension(FromArg(picture), "txt"));
  const size_t slash = picture.find_last_of("/\\");
  const std::string file = slash == std::string::npos ? picture : picture.substr(slash + 1);
  const std::string name = Utf8FromCp932(ChangeExtension(FromArg(file), "txt"));
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace mozaikan::cli
