// mozaikan-cli score: how much a character art looks like its picture.
// Prints "ssim=... fit=... corr=..." and, with --heatmap, writes where the two
// differ as a PNG picture. When the heatmap goes to standard output, the
// figures go to standard error.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "base/cp932.h"
#include "base/error.h"
#include "base/file_system.h"
#include "cli/full/commands.h"
#include "cli/messages.h"
#include "cli/output_file.h"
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
  const std::string bytes =
      ReadWholeFile(FromArg(name), kMaxArtFileBytes,
                    Error::FromUtf8("文字絵のファイルが大きすぎます（16 MB まで）"));
  if (!ReadsAs(bytes, utf8))
    std::fprintf(
        Messages(),
        "警告: 文字絵 %s は %s の文字絵ではないようです（--encoding を確かめてください）\n",
        name.c_str(), utf8 ? "UTF-8" : "CP932");
  return utf8 ? ReadUtf8Art(bytes) : ReadCp932Art(bytes);
}

}  // namespace

int RunScore(const ParsedArgs& args) {
  if (args.positional.size() != 2) throw UsageError("画像と文字絵を指定してください");
  ScoreOptions options;
  options.block = BlockOf(args);
  options.view = args.Value("--view", "far") == "near" ? ScoreView::Near : ScoreView::Far;
  if (args.Value("--background", "light") == "dark") options.background = Background::Dark;
  const std::string heatmap = args.Value("--heatmap", "");
  if (args.Has("--heatmap")) RequireFormatOfName("--heatmap", heatmap, "png");

  const SourcePicture picture = LoadSourcePicture(FromArg(args.positional[0]));
  const ArtText art = ReadArt(args.positional[1], args.Value("--encoding", "cp932") == "utf-8");
  GlyphMeter meter;
  meter.SetUp(kDpi);
  const ArtScore score = ScoreArt(picture.RequirePixels(), art, meter, options);
  if (args.Has("--heatmap")) WriteOutput(heatmap, HeatmapPng(score.difference));
  std::FILE* figures = heatmap == "-" ? Messages() : stdout;
  std::fprintf(figures, "ssim=%.4f fit=%.4f corr=%.4f", score.ssim, score.fit, score.corr);
  if (args.Has("--rank")) std::fprintf(figures, " rank=%.4f", score.rank);
  std::fprintf(figures, "\n");
  return 0;
}

}  // namespace mozaikan::cli
