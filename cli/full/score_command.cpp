// mozaikan-cli score: how much a character art looks like its picture.
// Prints "ssim=... fit=... corr=..." and, with --heatmap, writes where the two
// differ as a PNG picture. When the heatmap goes to standard output, the
// figures go to standard error.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "base/cp932.h"
#include "base/error.h"
#include "base/file_system.h"
#include "cli/file_reasons.h"
#include "cli/full/commands.h"
#include "cli/messages.h"
#include "cli/output_file.h"
#include "cli/output_not_input.h"
#include "meter/glyph_meter.h"
#include "picture/source_picture.h"
#include "score/art_score.h"
#include "score/art_text.h"
#include "score/heatmap.h"

namespace mozaikan::cli {
namespace {

constexpr int kDpi = 96;

int BlockOf(const ParsedArgs& args) {
  if (!args.Has("--block")) return 0;
  const long long n = IntegerArg("--block", args.Value("--block", ""));
  if (n < 1 || n > std::numeric_limits<int32_t>::max())
    throw UsageError("--block には正の整数を指定してください");
  return static_cast<int>(n);
}

// True when the bytes read as text of the encoding. CP932 art of full-width
// characters is never well-formed UTF-8 past a few bytes, while UTF-8 art
// often pairs into valid CP932 bytes: UTF-8 beyond ASCII is no CP932 art.
bool ReadsAs(const std::string& bytes, bool utf8) {
  if (utf8) return IsUtf8(bytes);
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
  return IsCp932(bytes) && (ascii || !IsUtf8(bytes));
}

// The art read in the encoding asked for, with a warning on standard error
// when it does not read as text of that encoding.
ArtText ReadArt(const std::string& name, bool utf8) {
  const std::string unreadable = WhyNotReadable(name);
  if (!unreadable.empty()) throw NamedError(name, unreadable);
  const std::string bytes = ReadWholeFile(FromArg(name), kMaxArtFileBytes, [] {
    return Error::FromUtf8("文字絵のファイルが大きすぎます（16 MB まで）");
  });
  if (!ReadsAs(bytes, utf8))
    std::fprintf(
        Messages(),
        "警告: 文字絵 %s は %s の文字絵ではないようです（--encoding を確かめてください）\n",
        name.c_str(), utf8 ? "UTF-8" : "CP932");
  return utf8 ? ReadUtf8Art(bytes) : ReadCp932Art(bytes);
}

SourcePicture LoadPicture(const std::string& name) {
  try {
    return LoadSourcePicture(FromArg(name));
  } catch (const Error& e) {
    throw PictureFailure(name, e);
  }
}

// A block given that leaves part of the picture outside the art's grid.
void WarnWhenBlockDoesNotFit(int block, const Raster& picture, const ArtText& art) {
  const int cols = art.columns / 2, lines = static_cast<int>(art.lines.size());
  if (block <= 0 || (picture.Width() / block == cols && picture.Height() / block == lines)) return;
  const int fits = InferBlock(picture.Width(), picture.Height(), art.columns, lines);
  std::fprintf(Messages(),
               "警告: --block %d は文字絵（%d × %d 文字）と画像（%d × %d ピクセル）の大きさに"
               "合いません%s\n",
               block, cols, lines, picture.Width(), picture.Height(),
               fits > 0 ? ("（合うのは --block " + std::to_string(fits) + "）").c_str() : "");
}

}  // namespace

int RunScore(const ParsedArgs& args) {
  if (args.positional.size() != 2) throw UsageError("画像と文字絵を指定してください");
  ScoreOptions options;
  options.block = BlockOf(args);
  const std::string view = args.Value("--view", "far");
  options.view = view == "near"    ? ScoreView::Near
                 : view == "close" ? ScoreView::Close
                                   : ScoreView::Far;
  if (args.Value("--background", "light") == "dark") options.background = Background::Dark;
  const std::string heatmap = args.Value("--heatmap", "");
  if (args.Has("--heatmap")) RequireFormatOfName("--heatmap", heatmap, "png");
  CommandInputs inputs;
  for (const std::string& input : args.positional) inputs.Add(input);
  if (args.Has("--heatmap")) inputs.RefuseAsOutput(heatmap);

  const SourcePicture picture = LoadPicture(args.positional[0]);
  ArtScore score;
  if (args.Has("--lines")) {
    // ART is a picture of the art as it was shown.
    const long long lines = IntegerArg("--lines", args.Value("--lines", ""));
    if (lines < 1 || lines > kMaxArtLines)
      throw UsageError("--lines には 1 から " + std::to_string(kMaxArtLines) +
                       " までの数を指定してください");
    const SourcePicture shot = LoadPicture(args.positional[1]);
    score =
        ScoreShot(picture.RequirePixels(), shot.RequirePixels(), static_cast<int>(lines), options);
  } else {
    const ArtText art = ReadArt(args.positional[1], args.Value("--encoding", "cp932") == "utf-8");
    WarnWhenBlockDoesNotFit(options.block, picture.RequirePixels(), art);
    GlyphMeter meter;
    meter.SetUp(kDpi);
    score = ScoreArt(picture.RequirePixels(), art, meter, options);
  }
  if (args.Has("--heatmap")) WriteOutput(heatmap, HeatmapPng(score.difference));
  std::FILE* figures = heatmap == "-" ? Messages() : stdout;
  std::fprintf(figures, "ssim=%.4f fit=%.4f corr=%.4f", score.ssim, score.fit, score.corr);
  if (args.Has("--rank")) std::fprintf(figures, " rank=%.4f", score.rank);
  std::fprintf(figures, "\n");
  // A reader at the terminal learns what the figures mean; a script reads one line.
  if (isatty(fileno(figures)))
    std::fputs("（どれも -1 から 1 まで、大きいほど画像に似ています）\n", figures);
  return 0;
}

}  // namespace mozaikan::cli
