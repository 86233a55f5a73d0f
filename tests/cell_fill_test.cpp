// Two colours a cell: the chooser passes over units by a bound and must still
// pick the unit of least error; a cell drawn by a unit in two colours is
// found again with nearly those colours (their difference is held back a
// little); the conversion gives each cell of its grid a unit and both
// colours, and over a grid given outright, each cell its share of the whole
// picture, fractions of pixels included.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "convert/cell_fill_chooser.h"
#include "convert/cell_fill_conversion.h"
#include "picture/pixel_rows.h"
#include "table/glyph_table.h"
#include "table/unit_shapes.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;
constexpr int kN = UnitShapes::kPoints;

// Unit 0 blank, 1 the left half inked, 2 the top half, then random strokes,
// every tenth a copy of the one before (ties).
UnitShapes Units(int count, std::mt19937& random) {
  std::uniform_real_distribution<float> unit01(0, 1);
  UnitShapes shapes;
  for (int u = 0; u < count; ++u) {
    shapes.units.push_back(
        Bytes{static_cast<char>(0x88 + u / 94), static_cast<char>(0x9F + u % 94)});
    shapes.rows.push_back(0);
    for (int i = 0; i < kN; ++i) {
      const int x = i % kL, y = i / kL;
      float ink = 0;
      if (u == 1) ink = x < kL / 2;
      if (u == 2) ink = y < kL / 2;
      if (u >= 3) ink = u % 10 == 9 ? shapes.ink[(u - 1) * kN + i] : unit01(random) < 0.3f;
      shapes.ink.push_back(ink);
    }
  }
  return shapes;
}

CellLight Mix(const UnitShapes& shapes, int unit, const float ink[3], const float ground[3]) {
  CellLight cell;
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < kN; ++i) {
      const float m = shapes.InkOf(unit)[i];
      cell.channel[c][i] = m * ink[c] + (1 - m) * ground[c];
    }
  return cell;
}

uint8_t Channel(int32_t colour, int c) { return static_cast<uint8_t>((colour >> (8 * c)) & 0xFF); }

TEST(CellFillChooser, PicksTheUnitOfLeastErrorAsIfEveryUnitWereWeighed) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit01(0, 1);
  const UnitShapes shapes = Units(200, random);
  const CellFillChooser chooser(shapes);
  for (int trial = 0; trial < 300; ++trial) {
    CellLight cell;
    if (trial % 2) {  // near a unit in two colours, or noise
      const float ink[3] = {unit01(random), unit01(random), unit01(random)};
      const float ground[3] = {unit01(random), unit01(random), unit01(random)};
      cell = Mix(shapes, trial % 200, ink, ground);
    }
    for (auto& channel : cell.channel)
      for (float& v : channel)
        v = std::clamp(v + (trial % 2 ? 0.1f : 1.f) * (unit01(random) - 0.5f), 0.f, 1.f);
    int least = 0;
    for (int u = 1; u < 200; ++u)
      if (chooser.ErrorOf(cell, u) < chooser.ErrorOf(cell, least)) least = u;
    EXPECT_EQ(chooser.Choose(cell).unit, least) << "trial " << trial;
  }
}

TEST(CellFillChooser, FindsAUnitDrawnInTwoColoursAgainWithItsColours) {
  std::mt19937 random(5);
  const UnitShapes shapes = Units(60, random);
  const CellFillChooser chooser(shapes);
  const float orange[3] = {0.9f, 0.3f, 0.02f}, navy[3] = {0.01f, 0.02f, 0.2f};
  // Halves keep their colours nearly; a unit of fine strokes is found too,
  // but its step between the colours is held back more.
  struct Case {
    int unit;
    const float* ink;
    const float* ground;
    bool colours;
  };
  for (const Case& c :
       {Case{1, orange, navy, true}, Case{2, navy, orange, true}, Case{13, orange, navy, false}}) {
    const CellFill fill = chooser.Choose(Mix(shapes, c.unit, c.ink, c.ground));
    EXPECT_EQ(fill.unit, c.unit);
    for (int ch = 0; c.colours && ch < 3; ++ch) {
      EXPECT_NEAR(Channel(fill.ink, ch) / 255.f, c.ink[ch], 0.1) << c.unit;
      EXPECT_NEAR(Channel(fill.ground, ch) / 255.f, c.ground[ch], 0.1) << c.unit;
    }
  }
  // An even cell is the blank unit on its colour.
  const CellFill even = chooser.Choose(Mix(shapes, 0, orange, orange));
  EXPECT_EQ(even.unit, 0);
  EXPECT_EQ(even.ground, 230 | 76 << 8 | 5 << 16);  // 0.9, 0.3 and 0.02 of 255, rounded
  // Without units there is nothing to choose.
  EXPECT_EQ(CellFillChooser(UnitShapes{}).Choose(CellLight{}).unit, -1);
}

// A picture of 3 x 2 cells of n pixels, each cell's left half red and right
// half blue, but the middle column's cells plain green.
std::vector<uint8_t> Halves(int n) {
  std::vector<uint8_t> rgb(3 * size_t(3 * n) * (2 * n + 1));
  for (int y = 0; y < 2 * n + 1; ++y)
    for (int x = 0; x < 3 * n; ++x) {
      uint8_t* p = &rgb[3 * (size_t(y) * 3 * n + x)];
      const bool middle = x / n == 1, left = x % n < n / 2;
      p[0] = !middle && left ? 255 : 0;
      p[1] = middle ? 255 : 0;
      p[2] = !middle && !left ? 255 : 0;
    }
  return rgb;
}

TEST(ConvertCellFill, EveryCellOfTheGridGetsAUnitAndBothColours) {
  std::mt19937 random(3);
  const UnitShapes shapes = Units(40, random);
  GlyphTable table;
  table.MaxRow = 1;
  for (const int n : {2, 8, 12}) {
    SCOPED_TRACE(n);
    const std::vector<uint8_t> rgb = Halves(n);
    struct Rows : PixelRows {
      Rows(const std::vector<uint8_t>& p, int n) : pixels(p), width(3 * n), height(2 * n + 1) {}
      int Width() const override { return width; }
      int Height() const override { return height; }
      const uint8_t* Row(int y) override { return pixels.data() + 3 * size_t(y) * width; }
      const std::vector<uint8_t>& pixels;
      int width, height;
    } rows(rgb, n);
    TextPane pane;
    CellColours inks, grounds;
    ConvertCellFill(rows, table, shapes, pane, FillGrid{n, 0, 0}, &inks, &grounds);
    ASSERT_EQ(pane.Count(), 2);  // the odd last pixel row is no line
    EXPECT_EQ(inks.cols, 3);
    EXPECT_EQ(grounds.rows, 2);
    for (int j = 0; j < 2; ++j) {
      EXPECT_EQ(pane.Line(j), shapes.units[1] + shapes.units[0] + shapes.units[1]);
      for (int i : {0, 2}) {
        // Red ink on a blue ground (the step between them held back a little).
        const int32_t ink = inks.At(j, i, -1), ground = grounds.At(j, i, -1);
        EXPECT_GE(Channel(ink, 0), 230);
        EXPECT_LE(Channel(ink, 2), 80);
        EXPECT_EQ(Channel(ink, 1), 0);
        EXPECT_GE(Channel(ground, 2), 230);
        EXPECT_LE(Channel(ground, 0), 80);
      }
      EXPECT_EQ(grounds.At(j, 1, -1), 0x00FF00);
    }
  }
}

TEST(WholePictureGrid, CellsAsNearSquareAsTheBoundsAllow) {
  struct Case {
    int64_t width, height;
    int32_t columns, lines;
    int64_t cols, rows;
  };
  const Case cases[] = {
      {512, 512, 40, 39, 39, 39},                            // the lines bound it
      {512, 384, 40, 39, 40, 30},                            // the columns bound it
      {30, 90, 20, 10, 3, 10},    {120, 60, 20, 0, 20, 10},  // no bound on the lines
      {60, 120, 0, 10, 5, 10},                               // nor on the columns
      {1, 1, 40, 39, 39, 39},                                // a small picture is drawn large
      {1000, 1, 40, 39, 40, 1},                              // a sliver keeps a line
  };
  for (const Case& c : cases) {
    const FillGrid grid = WholePictureGrid(c.width, c.height, c.columns, c.lines);
    EXPECT_EQ(grid.n, 0);
    EXPECT_EQ(grid.cols, c.cols) << c.width << "x" << c.height;
    EXPECT_EQ(grid.lines, c.rows) << c.width << "x" << c.height;
  }
}

// Three grey stripes of 5 pixels over two cells of 7.5: each cell is drawn in
// its share of the levels, the middle stripe split between them.
TEST(ConvertCellFill, AGridGivenOutrightTakesTheWholePicture) {
  std::mt19937 random(5);
  const UnitShapes shapes = Units(40, random);
  GlyphTable table;
  table.MaxRow = 1;
  const uint8_t grey[3] = {100, 200, 150};
  const int width = 15, height = 8;
  std::vector<uint8_t> rgb;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rgb.insert(rgb.end(), 3, grey[x / 5]);
  struct Rows : PixelRows {
    explicit Rows(const std::vector<uint8_t>& p) : pixels(p) {}
    int Width() const override { return width; }
    int Height() const override { return height; }
    const uint8_t* Row(int y) override { return pixels.data() + 3 * size_t(y) * width; }
    const std::vector<uint8_t>& pixels;
  } rows(rgb);
  TextPane pane;
  CellColours inks, grounds;
  const FillGrid grid = WholePictureGrid(width, height, 2, 0);
  ConvertCellFill(rows, table, shapes, pane, grid, &inks, &grounds);
  ASSERT_EQ(pane.Count(), 1);
  ASSERT_EQ(inks.cols, 2);
  const auto light = [](uint8_t v) { return v / 255.f; };
  const float expected[2] = {(5 * light(100) + 2.5f * light(200)) / 7.5f,
                             (2.5f * light(200) + 5 * light(150)) / 7.5f};
  for (int i = 0; i < 2; ++i) {
    const Bytes unit = pane.Line(0).substr(2 * size_t(i), 2);
    const int u = static_cast<int>(std::find(shapes.units.begin(), shapes.units.end(), unit) -
                                   shapes.units.begin());
    ASSERT_LT(u, static_cast<int>(shapes.units.size()));
    float coverage = 0;
    for (int k = 0; k < kN; ++k) coverage += shapes.InkOf(u)[k] / kN;
    for (int c = 0; c < 3; ++c) {
      const float ink = light(Channel(inks.At(0, i, -1), c));
      const float ground = light(Channel(grounds.At(0, i, -1), c));
      EXPECT_NEAR(ground + coverage * (ink - ground), expected[i], 0.01f) << i << " " << c;
    }
  }
}

// A picture of 2 x 2 pixels over 4 x 4 cells: every pixel row serves two
// lines of cells, and each cell is its pixel's colour alone.
TEST(ConvertCellFill, APictureSmallerThanTheGridIsDrawnLarge) {
  std::mt19937 random(5);
  const UnitShapes shapes = Units(40, random);
  GlyphTable table;
  table.MaxRow = 1;
  const std::vector<uint8_t> rgb = {200, 0, 0, 0, 200, 0, 0, 0, 200, 90, 90, 90};
  struct Rows : PixelRows {
    explicit Rows(const std::vector<uint8_t>& p) : pixels(p) {}
    int Width() const override { return 2; }
    int Height() const override { return 2; }
    const uint8_t* Row(int y) override {
      EXPECT_GT(y, last);  // each row read once, in order
      last = y;
      return pixels.data() + 6 * size_t(y);
    }
    const std::vector<uint8_t>& pixels;
    int last = -1;
  } rows(rgb);
  TextPane pane;
  CellColours inks, grounds;
  ConvertCellFill(rows, table, shapes, pane, WholePictureGrid(2, 2, 4, 4), &inks, &grounds);
  ASSERT_EQ(pane.Count(), 4);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      const uint8_t* pixel = rgb.data() + 6 * (j / 2) + 3 * (i / 2);
      const int32_t colour = pixel[0] | pixel[1] << 8 | pixel[2] << 16;
      EXPECT_EQ(grounds.At(j, i, -1), colour) << j << " " << i;
      EXPECT_EQ(inks.At(j, i, -1), colour) << j << " " << i;
    }
}

}  // namespace
}  // namespace mozaikan
