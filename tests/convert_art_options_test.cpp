// What a conversion makes besides the default art: the cells' mean colours,
// art for a dark ground and a block size chosen for a number of columns, in
// both methods and along every path a picture takes (loaded whole, decoded
// row by row, the window's job), without changing the art itself.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "base/progress.h"
#include "convert/art_request.h"
#include "convert/work_job.h"
#include "convert_fixtures.h"
#include "named_art.h"
#include "table/glyph_random.h"
#include "table/unit_shapes.h"
#include "test_support.h"
#include "tone/cell_colour_sums.h"

namespace mozaikan {
namespace {

using test::Picture;

Picture Noise(int width, int height, unsigned seed) {
  Picture pic = Picture::Filled(width, height, 0);
  std::mt19937 rng(seed);
  for (uint32_t& p : pic.pixels) p = rng() & 0xFFFFFF;
  return pic;
}

Picture Negative(const Picture& pic) {
  Picture negative = pic;
  for (uint32_t& p : negative.pixels) p ^= 0xFFFFFF;
  return negative;
}

// The letter table with a drawn shape for each unit: ink growing with the
// row, leaning to the side its class names.
struct ShapedTable {
  GlyphTable table = test::LetterTable(10);
  UnitShapes shapes;
  ShapedTable() {
    std::vector<int> rows;
    shapes.units = TableUnits(table, &rows);
    shapes.rows = rows;
    for (size_t u = 0; u < shapes.units.size(); ++u) {
      const int k = shapes.units[u][1] - '0';
      for (int y = 0; y < UnitShapes::kLattice; ++y)
        for (int x = 0; x < UnitShapes::kLattice; ++x) {
          const bool leans = (k == 1 && x < 4) || (k == 2 && x >= 4) || (k == 3 && y < 4) ||
                             (k == 4 && y >= 4) || k == 0 || k > 4;
          shapes.ink.push_back(leans ? static_cast<float>(rows[u]) / 10 : 0.f);
        }
    }
  }
};

// A conversion of a named picture: the art and, when asked, the colours.
struct Result {
  std::string art;
  CellColours colours;
};

// The ways a picture reaches a conversion.
enum class Path { LoadedWhole, RowByRow, WindowJob };

// The options are those of the request beside its table, block, method and
// colours.
Result ConvertBy(Path path, const std::string& name, int32_t block, const ShapedTable& t,
                 bool byShape, ArtRequest options, bool gather) {
  Result r;
  options.table = &t.table;
  options.blockSize = block;
  options.shapes = byShape ? &t.shapes : nullptr;
  options.colours = gather;
  GlyphRandom random(7);
  TextPane pane;
  if (path == Path::LoadedWhole) {
    r.colours = test::ArtOfLoaded(name, options, random, pane);
  } else if (path == Path::RowByRow) {
    r.colours = test::ArtOfStreamed(name, options, random, pane);
  } else {
    WorkJob job(name, options, random);
    Progress progress;
    job.Run(&progress);
    SourcePicture picture;
    job.Commit(pane, picture, random);
    r.colours = job.TakeColours();
  }
  r.art = pane.Text();
  return r;
}

// Each cell's mean colour worked out pixel by pixel from the loaded picture.
CellColours ExpectedColours(const Raster& raster, int n) {
  CellColours c;
  c.cols = raster.Width() / n;
  c.rows = raster.Height() / n;
  for (int j = 0; j < c.rows; ++j)
    for (int i = 0; i < c.cols; ++i) {
      double sum[3] = {0, 0, 0};
      for (int y = j * n; y < (j + 1) * n; ++y)
        for (int x = i * n; x < (i + 1) * n; ++x)
          for (int ch = 0; ch < 3; ++ch) sum[ch] += LinearOfSrgb(raster.Row(y)[3 * x + ch]);
      int32_t colour = 0;
      for (int ch = 0; ch < 3; ++ch) colour |= SrgbOfLinear(sum[ch] / (n * n)) << (8 * ch);
      c.colours.push_back(colour);
    }
  return c;
}

class ArtOptionsTest : public ::testing::Test {
 protected:
  test::WorkingDir dir_;
  ShapedTable table_;
};

TEST_F(ArtOptionsTest, ColoursAreGatheredWithoutChangingTheArt) {
  // Odd sizes, so that every mode leaves pixels right of and below its grid.
  const Picture picture = Noise(23, 17, 3);
  test::WriteFile("pic.bmp", test::Bmp(picture, test::BmpKind::Bits24));
  test::WriteFile("pic.jpg", test::Jpeg(picture, test::JpegKind::Colour));
  for (const std::string name : {"pic.bmp", "pic.jpg"}) {
    const Raster loaded = LoadSourcePicture(name).Pixels;
    for (const bool byShape : {false, true})
      for (const int32_t block : {1, 2, 3, 5})
        for (const Path path : {Path::LoadedWhole, Path::RowByRow, Path::WindowJob}) {
          SCOPED_TRACE(testing::Message() << name << " shape " << byShape << " block " << block
                                          << " path " << int(path));
          const Result plain = ConvertBy(path, name, block, table_, byShape, {}, false);
          const Result coloured = ConvertBy(path, name, block, table_, byShape, {}, true);
          EXPECT_EQ(coloured.art, plain.art);
          const CellColours expected = ExpectedColours(loaded, block);
          EXPECT_EQ(coloured.colours.cols, expected.cols);
          EXPECT_EQ(coloured.colours.rows, expected.rows);
          EXPECT_EQ(coloured.colours.colours, expected.colours);
        }
  }
}

// By tone, art for a dark ground is the art of the picture's negative.
TEST_F(ArtOptionsTest, DarkArtByToneIsTheArtOfTheNegative) {
  const Picture picture = Noise(21, 15, 4);
  test::WriteFile("pic.bmp", test::Bmp(picture, test::BmpKind::Bits24));
  test::WriteFile("negative.bmp", test::Bmp(Negative(picture), test::BmpKind::Bits24));
  ArtRequest dark;
  dark.background = Background::Dark;
  for (const int32_t block : {1, 2, 3, 4})
    for (const Path path : {Path::LoadedWhole, Path::RowByRow, Path::WindowJob}) {
      SCOPED_TRACE(testing::Message() << "block " << block << " path " << int(path));
      const Result light = ConvertBy(path, "pic.bmp", block, table_, false, {}, true);
      const Result onDark = ConvertBy(path, "pic.bmp", block, table_, false, dark, true);
      const Result ofNegative = ConvertBy(path, "negative.bmp", block, table_, false, {}, false);
      EXPECT_EQ(onDark.art, ofNegative.art);
      EXPECT_NE(onDark.art, light.art);
      // The colours stay the picture's own.
      EXPECT_EQ(onDark.colours.colours, light.colours.colours);
    }
}

// By shape, art for a dark ground puts the inkiest units where the picture is
// brightest: on a picture of four bands from white to black, the rows of the
// units (the ink of their shapes) fall from band to band on a dark ground and
// rise on paper.
TEST_F(ArtOptionsTest, DarkArtByShapeInksTheBrightParts) {
  Picture bands = Picture::Filled(32, 8, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 32; ++x) bands.Set(x, y, 0x010101u * (255 - 85 * (x / 8)));
  test::WriteFile("bands.bmp", test::Bmp(bands, test::BmpKind::Bits24));
  ArtRequest dark;
  dark.background = Background::Dark;
  for (const Path path : {Path::LoadedWhole, Path::RowByRow, Path::WindowJob})
    for (const bool onDark : {false, true}) {
      SCOPED_TRACE(testing::Message() << "path " << int(path) << " dark " << onDark);
      const Result r =
          ConvertBy(path, "bands.bmp", 4, table_, true, onDark ? dark : ArtRequest{}, false);
      // The first line's units: two a band, left to right; the row is the
      // unit's letter.
      std::vector<int> rows;
      for (int band = 0; band < 4; ++band) rows.push_back(r.art[4 * band] - 'A');
      for (int band = 1; band < 4; ++band) {
        if (onDark) {
          EXPECT_LT(rows[band], rows[band - 1]) << band;
        } else {
          EXPECT_GT(rows[band], rows[band - 1]) << band;
        }
      }
    }
}

TEST_F(ArtOptionsTest, ColumnsChooseTheBlockSize) {
  test::WriteFile("pic.bmp", test::Bmp(Noise(53, 30, 5), test::BmpKind::Bits24));
  // 53 pixels: 53 columns at block 1, 26 at 2, 17 at 3, 13 at 4, 10 at 5.
  for (const auto& [columns, block] : {std::pair{53, 1}, std::pair{60, 1}, std::pair{52, 2},
                                       std::pair{26, 2}, std::pair{20, 3}, std::pair{10, 5}}) {
    SCOPED_TRACE(testing::Message() << columns << " columns");
    ArtRequest options;
    options.columns = columns;
    options.background = Background::Dark;
    for (const Path path : {Path::LoadedWhole, Path::RowByRow}) {
      ArtRequest byBlock = options;
      byBlock.columns = 0;
      EXPECT_EQ(ConvertBy(path, "pic.bmp", 1, table_, true, options, false).art,
                ConvertBy(path, "pic.bmp", block, table_, true, byBlock, false).art);
    }
  }
}

TEST(ArtOptions, BlockSizeForColumnsIsTheSmallestThatFits) {
  for (int64_t width = 1; width <= 200; ++width)
    for (int32_t columns = 1; columns <= width + 2; ++columns) {
      const int32_t n = BlockSizeForColumns(width, columns);
      EXPECT_LE(width / n, columns) << width << " " << columns;
      if (n > 1) {
        EXPECT_GT(width / (n - 1), columns) << width << " " << columns;
      }
    }
  EXPECT_EQ(BlockSizeForColumns(INT32_MAX, 1), (INT32_MAX / 2) + 1);
  EXPECT_EQ(BlockSizeForColumns(INT32_MAX, INT32_MAX), 1);
}

TEST(CellColourSums, MeansAreTakenInLinearLightOverTheCellsOnly) {
  // Cells of 2 x 2 in a 5 x 3 picture: x = 4 and y = 2 lie beyond the grid.
  const uint8_t black[3] = {0, 0, 0}, white[3] = {255, 255, 255};
  const uint8_t red[3] = {255, 0, 0}, blue[3] = {0, 0, 255}, green[3] = {0, 255, 0};
  const std::vector<const uint8_t*> rows[3] = {{black, white, red, blue, green},
                                               {white, black, blue, red, green},
                                               {green, green, green, green, green}};
  CellColourSums sums(5, 3, 2);
  for (int y = 0; y < 3; ++y) {
    std::vector<uint8_t> row;
    for (const uint8_t* p : rows[y]) row.insert(row.end(), p, p + 3);
    sums.AddRow(y, row.data());
    if (y == 0) sums.AddRow(0, row.data());  // a row given again changes nothing
  }
  // Half black, half white is 188 in sRGB, not the 128 of the codes' mean.
  EXPECT_EQ(sums.Colours().cols, 2);
  EXPECT_EQ(sums.Colours().rows, 1);
  EXPECT_EQ(sums.Colours().colours, (std::vector<int32_t>{0xBCBCBC, 0xBC00BC}));
  EXPECT_EQ(SrgbOfLinear(LinearOfSrgb(77)), 77);
}

}  // namespace
}  // namespace mozaikan
