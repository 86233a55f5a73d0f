#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "art/text_pane.h"
#include "base/error.h"
#include "convert/tone_modes.h"
#include "convert_fixtures.h"
#include "picture/source_picture.h"
#include "picture/source_picture_rows.h"
#include "table/glyph_random.h"
#include "test_support.h"
#include "tone/tone.h"

namespace mozaikan {
namespace {

using test::Cell;
using test::LetterTable;
using test::Picture;

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x808080;

SourcePicture RasterOf(const Picture& pic) {
  SourcePicture picture;
  picture.IsRaster = true;
  picture.Pixels = Raster(pic.ToImage());
  picture.Display = picture.Pixels.Image();
  picture.Width = pic.width;
  picture.Height = pic.height;
  return picture;
}

SourcePicture NotRaster(int width, int height) {
  SourcePicture picture;
  picture.Width = width;
  picture.Height = height;
  return picture;
}

// Runs a mode (1 per pixel, 2 two by two, anything else blocks of that size)
// into the pane and returns all its lines.
std::vector<Bytes> Convert(const SourcePicture& picture, int mode, const GlyphTable& table,
                           TextPane& pane, uint64_t seed = 1) {
  GlyphRandom random(seed);
  SourcePictureRows rows(picture);
  if (mode == 1)
    TonePerPixel(rows, table, random, pane);
  else if (mode == 2)
    ToneTwoByTwo(rows, table, random, pane);
  else
    ToneBlocks(rows, table, random, pane, mode);
  std::vector<Bytes> lines;
  for (int i = 0; i < pane.Count(); ++i) lines.push_back(pane.Line(i));
  return lines;
}

std::vector<Bytes> Convert(const SourcePicture& picture, int mode, const GlyphTable& table,
                           uint64_t seed = 1) {
  TextPane pane;
  return Convert(picture, mode, table, pane, seed);
}

std::vector<Bytes> RunBlocks(const SourcePicture& picture, int n, const GlyphTable& table,
                             uint64_t seed) {
  TextPane pane;
  GlyphRandom random(seed);
  SourcePictureRows rows(picture);
  ToneBlocks(rows, table, random, pane, n);
  std::vector<Bytes> lines;
  for (int i = 0; i < pane.Count(); ++i) lines.push_back(pane.Line(i));
  return lines;
}

using test::ErrorOf;

TEST(ConversionModes, RowMappingRoundsHalvesToEven) {
  struct Case {
    int32_t value, maxRow, row;
  };
  // Per pixel: MaxRow - round(Y x MaxRow / 256); 64 x 50 / 256 = 12.5 -> 12.
  for (const Case& c : {Case{255, 50, 0}, Case{0, 50, 50}, Case{128, 50, 25}, Case{5, 50, 49},
                        Case{64, 50, 38}, Case{192, 50, 12}, Case{200, 0, 0}})
    EXPECT_EQ(RowFromBrightness(c.value, c.maxRow), c.row) << c.value << "/" << c.maxRow;
  // From four quadrants: MaxRow - round(S x MaxRow / 1024); 256 x 50 / 1024 = 12.5 -> 12.
  for (const Case& c : {Case{1020, 50, 0}, Case{0, 50, 50}, Case{512, 50, 25}, Case{256, 50, 38},
                        Case{768, 50, 12}, Case{765, 50, 13}, Case{1020, 0, 0}})
    EXPECT_EQ(RowFromQuadrantSum(c.value, c.maxRow), c.row) << c.value << "/" << c.maxRow;
}

TEST(ConversionModes, GridShapes) {
  struct Case {
    int width, height, mode, lines, cells;
  };
  const GlyphTable table = LetterTable(4);
  for (const Case& c :
       {Case{1, 1, 1, 1, 1}, Case{1, 1, 2, 0, 0},  // a single pixel
        Case{5, 3, 2, 1, 2},                       // odd sizes lose a column and a row
        Case{1, 5, 2, 2, 0},                       // too narrow for a cell
        Case{7, 7, 3, 2, 2}, Case{2, 7, 3, 2, 0},  // narrower than N, at least N high
        Case{20, 10, 1, 10, 20}, Case{20, 10, 2, 5, 10}, Case{20, 10, 3, 3, 6},
        Case{20, 10, 11, 0, 0}, Case{20, 10, -2, 0, 0}, Case{9, 9, 4, 2, 2}}) {
    const std::vector<Bytes> lines =
        Convert(RasterOf(Picture::Filled(c.width, c.height, kWhite)), c.mode, table);
    ASSERT_EQ(lines.size(), static_cast<size_t>(c.lines))
        << c.width << "x" << c.height << " mode " << c.mode;
    for (const Bytes& line : lines) {
      Bytes expected;
      for (int i = 0; i < c.cells; ++i) expected += Cell(0, 0);
      EXPECT_EQ(line, expected) << c.width << "x" << c.height << " mode " << c.mode;
    }
  }
}

TEST(ConversionModes, PerPixelRowsOfWhiteBlackAndGrey) {
  Picture pic = Picture::Filled(3, 1, kWhite);
  pic.Set(1, 0, kBlack);
  pic.Set(2, 0, kGrey);
  EXPECT_EQ(Convert(RasterOf(pic), 1, LetterTable(50)),
            std::vector<Bytes>{Cell(0, 0) + Cell(50, 0) + Cell(25, 0)});
}

TEST(ConversionModes, TwoByTwoUsesTheFirstEvenColumnsAndRows) {
  // A 5 x 3 picture: the black last column and last row are not read.
  Picture pic = Picture::Filled(5, 3, kWhite);
  for (int y = 0; y < 3; ++y) pic.Set(4, y, kBlack);
  for (int x = 0; x < 5; ++x) pic.Set(x, 2, kBlack);
  // First cell uniform grey (class 0, row 25); second cell black top-left on white.
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y) pic.Set(x, y, kGrey);
  pic.Set(2, 0, kBlack);
  EXPECT_EQ(Convert(RasterOf(pic), 2, LetterTable(50)),
            std::vector<Bytes>{Cell(25, 0) + Cell(13, 5)});
}

TEST(ConversionModes, BlockQuadrantsOfOddSize) {
  // N = 3 on 7 x 7: TL is the pixel (0, 0), TR the two pixels x 1-2 at y 0,
  // BL x 0 at y 1-2, BR the four x 1-2, y 1-2. One black pixel per cell shows
  // which quadrant took it and how many pixels that quadrant averaged:
  //   TL alone: TL 0 -> row 13, class 5;     TR half: TR 127 -> row 6, class 6;
  //   BL half: BL 127 -> row 6, class 7;     BR quarter: BR 191 -> row 3, class 8.
  // The black column 6 and row 6 lie outside the grid.
  Picture pic = Picture::Filled(7, 7, kWhite);
  for (int k = 0; k < 7; ++k) pic.Set(6, k, kBlack), pic.Set(k, 6, kBlack);
  pic.Set(0, 0, kBlack);  // cell (0, 0), top-left
  pic.Set(5, 0, kBlack);  // cell (1, 0), top-right
  pic.Set(0, 5, kBlack);  // cell (0, 1), bottom-left
  pic.Set(5, 5, kBlack);  // cell (1, 1), bottom-right
  const GlyphTable table = LetterTable(50);
  EXPECT_EQ(Convert(RasterOf(pic), 3, table),
            (std::vector<Bytes>{Cell(13, 5) + Cell(6, 6), Cell(6, 7) + Cell(3, 8)}));
  GlyphRandom random(1);
  EXPECT_EQ(BlockGlyph(RasterOf(pic).Pixels, table, random, 3, 3, 3), Cell(3, 8));
}

TEST(ConversionModes, EmptyCellsShortenTheirLine) {
  GlyphTable table = LetterTable(50);
  table.Candidates[0][0].clear();  // white pixels find no candidate
  Picture pic = Picture::Filled(3, 2, kWhite);
  pic.Set(1, 0, kBlack);
  EXPECT_EQ(Convert(RasterOf(pic), 1, table), (std::vector<Bytes>{Cell(50, 0), ""}));
}

TEST(ConversionModes, ErrorsAndWhatTheyLeave) {
  const std::string floatDivision = "0 による浮動小数点数除算";
  const std::string notRaster = "ビットマップを持っている時のみイメージの変更が可能です";
  const std::string divisionByZero = "ゼロによる除算";
  // mode: 1 per pixel, 2 two by two, otherwise ToneBlocks with that size.
  struct Case {
    const char* what;
    SourcePicture picture;
    int mode;
    GlyphTable table;
    std::string error;  // empty: no error
    int linesAdded;
  };
  const SourcePicture white = RasterOf(Picture::Filled(4, 4, kWhite));
  const Case cases[] = {
      {"one-row table, per pixel", white, 1, LetterTable(0), "", 4},
      {"one-row table, two by two", white, 2, LetterTable(0), floatDivision, 0},
      {"one-row table, blocks", white, 3, LetterTable(0), floatDivision, 0},
      {"table without rows", white, 1, LetterTable(-1), "グリフ表に行がありません", 0},
      {"not a raster, per pixel", NotRaster(4, 4), 1, LetterTable(4), notRaster, 0},
      {"not a raster, two by two", NotRaster(4, 4), 2, LetterTable(4), notRaster, 0},
      {"not a raster, blocks", NotRaster(4, 4), 3, LetterTable(4), notRaster, 0},
      {"not a raster without cells", NotRaster(2, 5), 3, LetterTable(4), "", 1},
      {"not a raster, 1 x 1 by two", NotRaster(1, 1), 2, LetterTable(4), "", 0},
      {"block size 0", white, 0, LetterTable(4), divisionByZero, 0},
      {"negative block size", white, -3, LetterTable(4), "", 0},
  };
  for (const Case& c : cases) {
    TextPane pane;
    pane.Add("kept");
    const std::string error = ErrorOf([&] { Convert(c.picture, c.mode, c.table, pane); });
    if (c.error.empty())
      EXPECT_EQ(error, "(no error)") << c.what;
    else
      EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(pane.Line(0), "kept") << c.what;
    EXPECT_EQ(pane.Count(), 1 + c.linesAdded) << c.what;
  }
  // Blocks of one pixel have an empty top-left quadrant, whose mean divides by zero.
  GlyphRandom random(1);
  TextPane pane;
  SourcePictureRows rows(white);
  EXPECT_EQ(ErrorOf([&] { ToneBlocks(rows, LetterTable(4), random, pane, 1); }), divisionByZero);
  EXPECT_EQ(pane.Count(), 0);
}

// A table of three candidates a cell, so that every cell draws.
GlyphTable ThreeCandidateTable() {
  GlyphTable table = LetterTable(50);
  for (auto& row : table.Candidates)
    for (Bytes& cell : row)
      if (!cell.empty()) cell = cell + "x" + cell[1] + "y" + cell[1];
  return table;
}

TEST(ConversionModes, ReadsFromMemoryEqualPixelByPixelReads) {
  std::mt19937 noise(7);
  const GlyphTable table = ThreeCandidateTable();
  for (const auto& size : {std::pair{13, 7}, std::pair{37, 29}, std::pair{6, 18}}) {
    Picture pic = Picture::Filled(size.first, size.second, 0);
    for (uint32_t& p : pic.pixels) p = noise() & 0xFFFFFF;
    // Smooth patches too, so that the bias classes other than 0 turn up.
    for (int y = 0; y < pic.height; ++y)
      for (int x = 0; x < pic.width / 2; ++x) pic.Set(x, y, (x + y) % 5 ? 0xF0F0F0 : 0x101010);
    const SourcePicture picture = RasterOf(pic);
    const Raster& raster = picture.Pixels;

    GlyphRandom random(3);
    std::vector<Bytes> expected;
    for (int y = 0; y < pic.height; ++y) {
      Bytes line;
      for (int x = 0; x < pic.width; ++x)
        line += PickGlyph(table, RowFromBrightness(Brightness(raster.Pixel(x, y)), 50), 0, random);
      expected.push_back(line);
    }
    EXPECT_EQ(Convert(picture, 1, table, 3), expected);

    random.Seed(3);
    expected.clear();
    for (int y = 0; y + 1 < pic.height; y += 2) {
      Bytes line;
      for (int x = 0; x + 1 < pic.width; x += 2) {
        const int tl = Brightness(raster.Pixel(x, y)), tr = Brightness(raster.Pixel(x + 1, y));
        const int bl = Brightness(raster.Pixel(x, y + 1)),
                  br = Brightness(raster.Pixel(x + 1, y + 1));
        const int s = tl + tr + bl + br;
        const int biasClass = BiasClass(256 - tl, 256 - tr, 256 - bl, 256 - br, 256 - s / 4, 50);
        line += PickGlyph(table, RowFromQuadrantSum(s, 50), biasClass, random);
      }
      expected.push_back(line);
    }
    EXPECT_EQ(Convert(picture, 2, table, 3), expected);

    for (int n : {2, 3, 4, 5, 6}) {
      random.Seed(3);
      GlyphRandom blockRandom(3);
      expected.clear();
      for (int y = 0; y + n <= pic.height; y += n) {
        Bytes line;
        for (int x = 0; x + n <= pic.width; x += n) {
          const int h = n / 2;
          const int tl = BlockBrightness(raster, x, x + h - 1, y, y + h - 1);
          const int tr = BlockBrightness(raster, x + h, x + n - 1, y, y + h - 1);
          const int bl = BlockBrightness(raster, x, x + h - 1, y + h, y + n - 1);
          const int br = BlockBrightness(raster, x + h, x + n - 1, y + h, y + n - 1);
          const int s = tl + tr + bl + br;
          const int biasClass = BiasClass(256 - tl, 256 - tr, 256 - bl, 256 - br, 256 - s / 4, 50);
          const Bytes unit = PickGlyph(table, RowFromQuadrantSum(s, 50), biasClass, random);
          EXPECT_EQ(BlockGlyph(raster, table, blockRandom, x, y, n), unit) << n;
          line += unit;
        }
        expected.push_back(line);
      }
      EXPECT_EQ(RunBlocks(picture, n, table, 3), expected) << "N = " << n;
    }
  }
}

}  // namespace
}  // namespace mozaikan
