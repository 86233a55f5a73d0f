// Scoring character art against a picture: reading the art, and figures that
// rise and fall as an eye would judge the likeness.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "meter_support.h"
#include "picture/raster.h"
#include "score/art_drawing.h"
#include "score/art_score.h"
#include "score/art_text.h"
#include "score/similarity.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::ErrorOf;
using test::Sj;

// One line of art as its characters' code points and columns.
std::string Describe(const ArtText& art) {
  std::string out;
  for (const auto& line : art.lines) {
    for (const ArtCharacter& c : line)
      out += std::to_string(c.code) + "@" + std::to_string(c.column) + "+" +
             std::to_string(c.width) + " ";
    out += "| ";
  }
  return out + "cols " + std::to_string(art.columns);
}

TEST(ScoreArtText, ReadsCharactersWithTheirColumns) {
  struct Case {
    const char* what;
    std::string bytes;
    bool utf8;
    const char* expected;
  };
  const Case cases[] = {
      {"full and half width CP932, CRLF", Sj("■a") + "\r\n" + Sj("ｱ"), false,
       "9632@0+2 97@2+1 | 65393@0+1 | cols 3"},
      {"a last line break starts no line, a lone CR does", "ab\rc\n", false,
       "97@0+1 98@1+1 | 99@0+1 | cols 2"},
      {"a byte that is no CP932 character is a blank column", "\xA0", false, "56480@0+1 | cols 1"},
      {"wide and narrow UTF-8", "\xE2\x96\x88\xE5\x95\x8F", true, "9608@0+1 21839@1+2 | cols 3"},
      {"terminal escapes and controls draw nothing", "\x1b[?25l\x1b[0ma\tb\x1b[", true,
       "97@0+1 98@1+1 | cols 2"},
      {"broken UTF-8 becomes U+FFFD", "\xC3(\xF0\x9F", true,
       "65533@0+1 40@1+1 65533@2+1 65533@3+1 | cols 4"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(c.utf8 ? ReadUtf8Art(c.bytes) : ReadCp932Art(c.bytes)), c.expected)
        << c.what;
}

TEST(ScoreArtText, RefusesArtBeyondTheLimits) {
  EXPECT_EQ(ErrorOf([] { ReadUtf8Art(std::string(kMaxArtColumns + 1, 'a')); }),
            "文字絵が大きすぎます（1 行 8192 桁まで）");
  EXPECT_EQ(ErrorOf([] { ReadCp932Art(std::string(kMaxArtLines + 1, '\n')); }),
            "文字絵が大きすぎます（4096 行まで）");
  EXPECT_EQ(ErrorOf([] { ReadCp932Art(std::string(kMaxArtColumns, 'a')); }), "(no error)");
}

TEST(ScoreArtText, InfersTheBlockOnlyWhenOneFits) {
  EXPECT_EQ(InferBlock(640, 480, 2 * 40, 30), 16);
  EXPECT_EQ(InferBlock(641, 481, 2 * 40, 30), 16);
  EXPECT_EQ(InferBlock(80, 60, 2 * 40, 30), 2);
  EXPECT_EQ(InferBlock(1000, 1000, 2 * 1, 1), 0);  // 501 to 1000 all fit
  EXPECT_EQ(InferBlock(640, 480, 81, 30), 0);      // half a cell left over
  EXPECT_EQ(InferBlock(640, 480, 2 * 50, 30), 0);  // none fits
}

// The picture of art as it is drawn: linear light back to 8-bit sRGB.
Raster PictureOf(const LinearImage& drawn) {
  QImage image(drawn.width, drawn.height, QImage::Format_RGB888);
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x) {
      const double v = drawn.At(x, y);
      const double s = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
      const int c = static_cast<int>(std::lround(255 * s));
      image.setPixel(x, y, qRgb(c, c, c));
    }
  return Raster(image);
}

// A ring of black squares on white paper, 12 cells by 8 lines.
std::string Ring(const std::string& ink, const std::string& paper) {
  std::string art;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 12; ++x) {
      const double d = std::hypot((x - 5.5) / 1.5, y - 3.5);
      art += d > 2.2 && d < 3.6 ? ink : paper;
    }
    art += "\r\n";
  }
  return art;
}

TEST(ScoreRankCorrelation, JudgesOnlyTheOrderOfTones) {
  const std::vector<double> tones = {0.01, 0.02, 0.05, 0.4, 0.9, 0.95};
  std::vector<double> squared, reversed;
  for (double t : tones) squared.push_back(t * t), reversed.push_back(1 - t);
  struct Case {
    const char* what;
    std::vector<double> other;
    double rank;
  };
  const Case cases[] = {
      {"a monotone curve", squared, 1},
      {"the order reversed", reversed, -1},
      {"a flat series", std::vector<double>(tones.size(), 0.5), 0},
      // Ranks 1, 2.5, 2.5, 4, 5, 6 against 1 to 6.
      {"tied tones share their ranks", {0, 0.3, 0.3, 0.6, 0.7, 0.8}, 17 / std::sqrt(17.5 * 17)},
      {"series of different lengths", {1, 2}, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(RankCorrelation(tones, c.other), c.rank, 1e-12) << c.what;
  EXPECT_LT(Correlation(tones, squared), 0.99);  // where the linear figure falls short
}

class ScoreFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    meter_ = test::MeterAt96();
    MOZAIKAN_REQUIRE_METER(meter_);
    // The picture is the ring as the eye model draws it, 16 pixels a line.
    picture_ = PictureOf(DrawArt(ReadCp932Art(Ring(Sj("■"), Sj("　"))), *meter_, kScoreCellPixels));
  }
  ArtScore Score(const std::string& art, ScoreView view, int block = 16) {
    return ScoreArt(picture_, ReadCp932Art(art), *meter_, {block, view});
  }

  std::unique_ptr<GlyphMeter> meter_;
  Raster picture_;
};

TEST_F(ScoreFigures, ArtAgainstARenderingOfItselfScoresOne) {
  for (ScoreView view : {ScoreView::Far, ScoreView::Near}) {
    const ArtScore s = Score(Ring(Sj("■"), Sj("　")), view);
    EXPECT_GT(s.ssim, 0.999);
    EXPECT_GT(s.fit, 0.999);
    EXPECT_GT(s.corr, 0.999);
  }
  // Stretched without a block, the same grid lies on the same pixels.
  EXPECT_GT(Score(Ring(Sj("■"), Sj("　")), ScoreView::Near, 0).fit, 0.999);
}

TEST_F(ScoreFigures, BlankInvertedAndShiftedArtScoreLower) {
  for (ScoreView view : {ScoreView::Far, ScoreView::Near}) {
    const ArtScore blank = Score(Ring(Sj("　"), Sj("　")), view);
    EXPECT_EQ(blank.corr, 0);  // a flat page follows no tone
    EXPECT_LT(blank.ssim, 0.5);
    EXPECT_LT(blank.fit, 0.5);

    const ArtScore inverted = Score(Ring(Sj("　"), Sj("■")), view);
    EXPECT_LT(inverted.corr, -0.99);
    EXPECT_LT(inverted.ssim, 0.1);
  }
  // One cell to the right: far off, the blur still sees much of the ring;
  // close up, little.
  const std::string shifted = [] {
    std::string art, ring = Ring(Sj("■"), Sj("　"));
    for (size_t at = 0; at < ring.size();) {
      const size_t end = ring.find("\r\n", at);
      art += Sj("　") + ring.substr(at, end - at - 2) + "\r\n";
      at = end + 2;
    }
    return art;
  }();
  const double far = Score(shifted, ScoreView::Far).fit, near = Score(shifted, ScoreView::Near).fit;
  EXPECT_LT(far, 0.9);
  EXPECT_LT(near, far);
}

TEST_F(ScoreFigures, ArtForADarkGroundIsDrawnLightOnBlack) {
  // The ring drawn white on black is the light drawing turned over.
  const ArtText ring = ReadCp932Art(Ring(Sj("■"), Sj("　")));
  const LinearImage light = DrawArt(ring, *meter_, kScoreCellPixels);
  const LinearImage dark = DrawArt(ring, *meter_, kScoreCellPixels, Background::Dark);
  ASSERT_EQ(dark.pixels.size(), light.pixels.size());
  for (size_t i = 0; i < dark.pixels.size(); ++i) ASSERT_EQ(dark.pixels[i], 1 - light.pixels[i]);
  // Scored against a picture of that dark drawing, only a dark drawing fits.
  const Raster picture = PictureOf(dark);
  ScoreOptions options{16, ScoreView::Far};
  options.background = Background::Dark;
  EXPECT_GT(ScoreArt(picture, ring, *meter_, options).fit, 0.999);
  options.background = Background::Light;
  EXPECT_LT(ScoreArt(picture, ring, *meter_, options).corr, -0.99);
}

TEST_F(ScoreFigures, TerminalBlocksAreExactFractionsOfTheirCells) {
  // A picture dark in its left quarter and its bottom half, as half-width
  // terminal columns of block elements draw it.
  const std::string art = "\xE2\x96\x8C \r\n\xE2\x96\x88\xE2\x96\x88\r\n";  // "▌ ", "██"
  const ArtText text = ReadUtf8Art(art);
  const Raster picture = PictureOf(DrawArt(text, *meter_, kScoreCellPixels));
  QImage expected(16, 32, QImage::Format_RGB888);
  expected.fill(Qt::white);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x)
      if (y >= 16 || x < 4) expected.setPixel(x, y, qRgb(0, 0, 0));
  EXPECT_EQ(picture.Image(), expected);
}

// ANSI art with both colours: each character's ink and ground as SGR sets
// them, carried across lines, reset by 0, 39 and 49, swapped by 7.
TEST(ScoreArtText, ReadsTheColoursOfSgrEscapes) {
  const std::string art = "\033[38;2;255;0;0;48;5;21ma\033[49mb\r\nc\033[0;7;31md\033[27;39;102me";
  const ArtText text = ReadUtf8Art(art);
  ASSERT_EQ(text.lines.size(), 2u);
  struct Colours {
    int32_t ink, ground;
  };
  const std::vector<Colours> expected = {{0x0000FF, 0xFF0000},
                                         {0x0000FF, kArtGround},
                                         {0x0000FF, kArtGround},
                                         {kArtGround, 0x0000CD},
                                         {kArtInk, 0x00FF00}};
  std::vector<Colours> read;
  for (const auto& line : text.lines)
    for (const ArtCharacter& c : line) read.push_back({c.ink, c.ground});
  ASSERT_EQ(read.size(), expected.size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].ink, expected[i].ink) << i;
    EXPECT_EQ(read[i].ground, expected[i].ground) << i;
  }
  EXPECT_EQ(TerminalPaletteColour(196), 0x0000FF);
  EXPECT_EQ(TerminalPaletteColour(244), 0x808080);
}

// A full block in white ink on a black ground is black where its cell is
// drawn: the colours decide the luminance, not the art's own ink.
TEST_F(ScoreFigures, ColouredCharactersAreDrawnInTheirInkOnTheirGround) {
  const ArtText text = ReadUtf8Art("\033[38;5;231;48;5;16m\xE2\x96\x8C\033[0m ");  // "▌ "
  const LinearImage drawn = DrawArt(text, *meter_, kScoreCellPixels);
  EXPECT_FLOAT_EQ(drawn.At(1, 5), 1.0f);   // the block: white ink
  EXPECT_FLOAT_EQ(drawn.At(6, 5), 0.0f);   // its cell's other half: the black ground
  EXPECT_FLOAT_EQ(drawn.At(12, 5), 1.0f);  // the space: the art's own white paper
}

TEST_F(ScoreFigures, RefusesArtItCannotLayOnThePicture) {
  EXPECT_EQ(ErrorOf([&] { Score("", ScoreView::Far); }), "比べる文字絵がありません");
  EXPECT_EQ(ErrorOf([&] { Score(Ring(Sj("■"), Sj("　")), ScoreView::Far, 17); }),
            "ブロック 17 では文字絵の格子（204×136 ピクセル）が画像（192×128）からはみ出します");
}

}  // namespace
}  // namespace mozaikan
