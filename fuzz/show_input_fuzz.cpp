// What mozaikan-cli show reads from outside besides picture files: any bytes
// on standard input are a picture of the kind their first bytes name, every
// frame of an animation within the picture limits, or the program's error;
// any --size text is a size within its bounds or a usage error; any name
// shown as a label keeps none of its control characters.
#include <QImage>
#include <cstdlib>
#include <string>

#include "base/error.h"
#include "cli/arguments.h"
#include "cli/show_settings.h"
#include "picture/animation_frames.h"
#include "picture/content_kind.h"
#include "picture/gif_structure.h"
#include "picture/picture_formats.h"
#include "picture/picture_limits.h"
#include "picture/source_picture.h"
#include "terminal/printable_text.h"

namespace {

// Frames read of one animation: enough to reach a broken one.
constexpr int kMostFrames = 64;

void ReadAsShowDoes(const std::string& data) {
  using namespace mozaikan;
  const GifStructure gif = WalkGif(data);
  if (gif.wholeFrames < 0 || (gif.complete && data.find(';') == std::string::npos)) std::abort();
  const char* kind = ExtensionOfContent(data);
  if (!kind) return;
  const std::string_view k = kind;
  if (k == "gif" || k == "webp") {
    AnimationFrames frames(data, *FindPictureFormat(kind), "-");
    QImage frame;
    int delay = 0;
    for (int n = 0; n < kMostFrames && frames.Next(frame, delay); ++n) {
      if (int64_t{frame.width()} * frame.height() > kMaxPicturePixels) std::abort();
      if (delay < AnimationFrames::kShortestDelayMs) std::abort();
    }
    return;
  }
  const SourcePicture picture = DecodeSourcePicture(std::string("-.") + kind, data);
  if (!picture.IsRaster) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string data(reinterpret_cast<const char*>(bytes), size);
  try {
    ReadAsShowDoes(data);
  } catch (const mozaikan::Error&) {
  }
  try {
    const mozaikan::cli::ArtBounds bounds = mozaikan::cli::ParseSize(data);
    if (bounds.units < 1 || bounds.lines < 1 || bounds.units > 500000 || bounds.lines > 1000000)
      std::abort();
  } catch (const mozaikan::cli::UsageError&) {
  }
  for (const char c : mozaikan::PrintableText(data))
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
  return 0;
}
