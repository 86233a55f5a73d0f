// mozaikan-cli score: how much a character art looks like its picture.
// Prints "ssim=... fit=... corr=..." and, with --heatmap, writes where the two
// differ as a PNG picture.
#include <cstdio>
#include <limits>
#include <string>

#include "base/error.h"
#include "base/file_system.h"
#include "cli/commands.h"
#include "convert/source_picture.h"
#include "meter/glyph_meter.h"
#include "score/art_score.h"
#include "score/art_text.h"
#include "score/heatmap.h"

namespace mozaikan::cli {
namespace {

// Resolution that the glyph meter is set up with before every score.
constexpr int kDpi = 96;

// The view defaults to far, and any value other than exactly far or near is a usage error, raised
// before the picture or the art is read.
ScoreView ViewOf(const ParsedArgs& args) {
  const std::string view = args.Value("--view", "far");
  if (view == "far") return ScoreView::Far;
  if (view == "near") return ScoreView::Near;
  throw UsageError("--view takes far or near");
}

// Only the listed spellings are accepted: utf-8, utf8 and UTF-8 select UTF-8, while cp932 (the
// default) and CP932 select CP932. Anything else, such as Utf-8, is a usage error.
bool ArtIsUtf8(const ParsedArgs& args) {
  const std::string encoding = args.Value("--encoding", "cp932");
  if (encoding == "utf-8" || encoding == "utf8" || encoding == "UTF-8") return true;
  if (encoding == "cp932" || encoding == "CP932") return false;
  throw UsageError("--encoding takes utf-8 or cp932");
}

// Without --block the result is 0, which is passed to ScoreOptions as it is. A given value must
// lie from 1 to the int32 maximum, so the cast below is exact; --block 0 is a usage error.
int BlockOf(const ParsedArgs& args) {
  if (!args.Has("--block")) return 0;
  const long long n = IntegerArg("--block", args.Value("--block", ""));
  if (n < 1 || n > std::numeric_limits<int32_t>::max())
    throw UsageError("--block takes a positive integer");
  return static_cast<int>(n);
}

// All options are checked before any file is opened. The art file is read whole up to
// kMaxArtFileBytes, and a larger file fails with the given message.
int RunScore(const ParsedArgs& args) {
  if (args.positional.size() != 2) throw UsageError("PICTURE and ART are needed");
  ScoreOptions options;
  options.block = BlockOf(args);
  options.view = ViewOf(args);
  const bool utf8 = ArtIsUtf8(args);

  const SourcePicture picture = LoadSourcePicture(FromArg(args.positional[0]));
  const Bytes artName = FromArg(args.positional[1]);
  const std::string bytes = ReadWholeFile(
      artName, kMaxArtFileBytes, Error::FromUtf8("文字絵のファイルが大きすぎます（16 MB まで）"));
  const ArtText art = utf8 ? ReadUtf8Art(bytes) : ReadCp932Art(bytes);

  GlyphMeter meter;
  meter.SetUp(kDpi);
  const ArtScore score = ScoreArt(picture.RequirePixels(), art, meter, options);
  // The heatmap is written from the score's difference before the line of figures is printed.
  if (args.Has("--heatmap"))
    WriteFileAtomically(FromArg(args.Value("--heatmap", "")), HeatmapPng(score.difference));
  std::printf("ssim=%.4f fit=%.4f corr=%.4f", score.ssim, score.fit, score.corr);
  // rank is added to the line only with --rank. The line always ends with one newline and the
  // status is 0.
  if (args.Has("--rank")) std::printf(" rank=%.4f", score.rank);
  std::printf("\n");
  return 0;
}

}  // namespace

// The first list names the options that take a value, and the second names the bare flag --rank,
// as in the usage line.
const Command kScoreCommand = {
    "score",
    "mozaikan-cli score PICTURE ART [--block N] [--encoding cp932|utf-8] [--view far|near] "
    "[--rank] [--heatmap FILE.png]",
    RunScore,
    {"--block", "--encoding", "--view", "--heatmap"},
    {"--rank"}};

}  // namespace mozaikan::cli
