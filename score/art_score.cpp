/*
 * Scores character art, or a screenshot of it, against a picture. Each entry point first picks a
 * line height in pixels, halving it from kScoreCellPixels while the drawing would exceed
 * kMaxScorePixels. It then resamples the picture (or the part a block grid covers) to linear light
 * at that size. Compare takes the two images and works out cell-mean correlations at full
 * resolution, then structural similarity after blurring and subsampling, plus a linear tone fit
 * and the per-pixel difference that fit leaves.
 */
#include "score/art_score.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/error.h"
#include "picture/raster.h"
#include "score/art_drawing.h"
#include "score/art_text.h"
#include "score/similarity.h"

namespace mozaikan {
namespace {

std::string Size(long long w, long long h) { return std::to_string(w) + "×" + std::to_string(h); }

// The figures of a picture and its art (or its shot) at cell pixels a line.
ArtScore Compare(const LinearImage& photo, const LinearImage& drawn, int cell, ScoreView view) {
  const int half = cell / 2;
  ArtScore score;
  // Both images are averaged over the same grid of half-width cells (half x cell pixels), giving
  // the tone lists that both correlations compare.
  const std::vector<double> artTones = BlockMeans(drawn, half, cell);
  const std::vector<double> photoTones = BlockMeans(photo, half, cell);
  score.corr = Correlation(artTones, photoTones);
  score.rank = RankCorrelation(artTones, photoTones);
  // At cell 16, far blurs with sigma 8, near with 4 and close with about 2.67.
  const double sigma = view == ScoreView::Far    ? cell / 2.0
                       : view == ScoreView::Near ? cell / 4.0
                                                 : cell / 6.0;
  // One sample per quarter line: every 4 pixels at cell 16, every 1 at cell 4.
  const int step = cell / 4;
  const LinearImage seenPhoto = Subsample(GaussianBlur(photo, sigma), step);
  const LinearImage seenArt = Subsample(GaussianBlur(drawn, sigma), step);
  score.ssim = StructuralSimilarity(seenArt, seenPhoto);
  // A second SSIM is taken after fitting the art's tones linearly to the photo's, so fit can
  // differ from ssim when brightness or contrast are mismatched.
  const LinearImage fitted = ApplyFit(seenArt, FitLinear(seenArt, seenPhoto));
  score.fit = StructuralSimilarity(fitted, seenPhoto);
  score.difference = LinearImage(fitted.width, fitted.height);
  for (size_t i = 0; i < fitted.pixels.size(); ++i)
    score.difference.pixels[i] = std::fabs(fitted.pixels[i] - seenPhoto.pixels[i]);
  return score;
}

}  // namespace

int InferBlock(int pictureWidth, int pictureHeight, int halfColumns, int lines) {
  // An odd half-column count cannot be split into full-width columns, so no block is inferred.
  if (halfColumns % 2 != 0 || halfColumns <= 0 || lines <= 0) return 0;
  const int cols = halfColumns / 2;
  int found = 0;
  // Only blocks with height div block = lines can fit.
  for (int n = pictureHeight / (lines + 1) + 1; n <= pictureHeight / lines; ++n) {
    if (n < 1 || pictureWidth / n != cols || pictureHeight / n != lines) continue;
    // A second matching block makes the choice ambiguous, so nothing is inferred.
    if (found) return 0;
    found = n;
  }
  return found;
}

ArtScore ScoreArt(const Raster& picture, const ArtText& art, GlyphMeter& meter,
                  const ScoreOptions& options) {
  const int lines = static_cast<int>(art.lines.size());
  if (art.columns <= 0 || lines <= 0) throw Error::FromUtf8("比べる文字絵がありません");
  // Large art is drawn at fewer pixels a line, down to a quarter.
  int cell = kScoreCellPixels;
  // Example: 1000 columns by 600 lines is 76.8M pixels at 16 a line and 19.2M at 8, both over
  // 2^24, but 4.8M at 4, where the loop stops.
  while (cell > kScoreCellPixels / 4 &&
         1LL * art.columns * (cell / 2) * lines * cell > kMaxScorePixels)
    cell /= 2;
  const int half = cell / 2;
  const long long width = 1LL * art.columns * half, height = 1LL * lines * cell;
  // The loop never goes below a quarter, so art that is still too big is refused here.
  if (width * height > kMaxScorePixels)
    throw Error::FromUtf8("文字絵が大きすぎて比べられません（" + Size(art.columns, lines) +
                          " 桁×行）");

  double regionWidth = picture.Width(), regionHeight = picture.Height();
  const int block = options.block > 0
                        ? options.block
                        : InferBlock(picture.Width(), picture.Height(), art.columns, lines);
  if (block > 0) {
    // Dividing by 2.0 keeps an odd block's half column exact; block 7 gives 3.5 picture pixels a
    // column.
    regionWidth = art.columns * (block / 2.0);
    regionHeight = 1.0 * lines * block;
    if (regionWidth > picture.Width() || regionHeight > picture.Height())
      throw Error::FromUtf8("ブロック " + std::to_string(block) + " では文字絵の格子（" +
                            Size(std::ceil(regionWidth), std::ceil(regionHeight)) +
                            " ピクセル）が画像（" + Size(picture.Width(), picture.Height()) +
                            "）からはみ出します");
  }
  if (picture.Width() <= 0 || picture.Height() <= 0) throw Error::FromUtf8("画像が空です");

  const LinearImage photo =
      ResampleToLinear(picture, regionWidth, regionHeight, int(width), int(height));
  return Compare(photo, DrawArt(art, meter, cell, options.background), cell, options.view);
}

ArtScore ScoreShot(const Raster& picture, const Raster& shot, int lines,
                   const ScoreOptions& options) {
  if (picture.Width() <= 0 || picture.Height() <= 0 || shot.Width() <= 0 || shot.Height() <= 0)
    throw Error::FromUtf8("画像が空です");
  if (lines <= 0 || lines > shot.Height())
    throw Error::FromUtf8("行数 " + std::to_string(lines) + " は画像の高さ（" +
                          std::to_string(shot.Height()) + "）に合いません");
  int cell = kScoreCellPixels;
  // The shot's width is scaled to keep its aspect at lines * c rows, with a minimum of 1. An 800 x
  // 400 shot of 25 lines at cell 16 gives 400 rows and 800 columns.
  const auto widthAt = [&](int c) {
    return std::max(1LL, std::llround(1.0 * shot.Width() * lines * c / shot.Height()));
  };
  while (cell > kScoreCellPixels / 4 && widthAt(cell) * lines * cell > kMaxScorePixels) cell /= 2;
  const long long width = widthAt(cell), height = 1LL * lines * cell;
  if (width * height > kMaxScorePixels)
    throw Error::FromUtf8("画像が大きすぎて比べられません（" + Size(shot.Width(), shot.Height()) +
                          "）");
  const LinearImage photo =
      ResampleToLinear(picture, picture.Width(), picture.Height(), int(width), int(height));
  const LinearImage shown =
      ResampleToLinear(shot, shot.Width(), shot.Height(), int(width), int(height));
  return Compare(photo, shown, cell, options.view);
}

}  // namespace mozaikan
