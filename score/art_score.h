// How much a character art looks like its picture, by an eye model: both are
// taken to linear light, the art drawn in the glyph meter's font on a grid
// laid over the picture, both blurred with a Gaussian of half a line's height
// (seen from afar) or a quarter (seen up close) and sampled four times per
// line height.
#pragma once

#include "art/background.h"
#include "score/linear_image.h"

namespace mozaikan {

class GlyphMeter;
class Raster;
struct ArtText;

// Blurred by half a line's height (far), a quarter (near) or a sixth (close).
enum class ScoreView { Far, Near, Close };

struct ScoreOptions {
  // Picture pixels per line height: the art's cols * block x lines * block
  // pixels at the top left lie under it. 0: the one block that gives the
  // art's grid (picture width div block = full-width columns, height div
  // block = lines) when exactly one does, else the whole picture stretched
  // onto the art.
  int block = 0;
  ScoreView view = ScoreView::Far;
  // The art is drawn black on white, or white on black for a dark ground.
  Background background = Background::Light;
};

struct ArtScore {
  double ssim = 0;         // structural similarity of the two as they are
  double fit = 0;          // the same after the art's tones are fitted linearly
  double corr = 0;         // correlation of the mean tones of the half-width cells
  double rank = 0;         // rank correlation of the same tones
  LinearImage difference;  // |fitted art - picture| on the sampling grid
};

// Pixels a line height is drawn at; a half-width column is half of it. Art
// that would take more than kMaxScorePixels is drawn at 8 or 4 a line.
constexpr int kScoreCellPixels = 16;
constexpr long long kMaxScorePixels = 1LL << 24;

// Raises "比べる文字絵がありません" for art without characters, and an error
// naming the sizes when the block puts the grid beyond the picture or the art
// is too large to draw.
ArtScore ScoreArt(const Raster& picture, const ArtText& art, GlyphMeter& meter,
                  const ScoreOptions& options);

// The same for a picture of art as it was shown (a screenshot of a terminal
// showing it, cropped to the art) holding `lines` lines of it: the picture
// is stretched onto the shot, both taken to the same pixels a line; corr and
// rank compare blocks of half a line by a line.
ArtScore ScoreShot(const Raster& picture, const Raster& shot, int lines,
                   const ScoreOptions& options);

// The block that makes the picture's grid halfColumns / 2 x lines, when
// exactly one does; 0 otherwise.
int InferBlock(int pictureWidth, int pictureHeight, int halfColumns, int lines);

}  // namespace mozaikan
