/*
 * Tests the glyph meter in layers. First MonoRaster's packed pixel storage is checked against
 * pixel-by-pixel references, then the percentage and pixel-height arithmetic, then GlyphMeter
 * drawing text units and reporting density and bias class. Tests that need a real font get a meter
 * from MeterAt96 and skip when none is installed; the rest fill the meter's raster directly
 * through Raster(). Several tests read QuadrantDensity and Raster() straight after GlyphBias or
 * Draw, so they depend on the raster holding the last drawing. Failures surface as Error with
 * fixed Japanese messages, which the tests compare exactly.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "base/error.h"
#include "meter/glyph_meter.h"
#include "meter/measuring_font.h"
#include "meter/mono_raster.h"
#include "meter_support.h"
#include "test_support.h"
#include "tone/tone.h"

namespace mozaikan {
namespace {

using test::MeterAt96;
using test::Sj;

// Reference for CountBlack that reads one pixel at a time. The squares it is given may reach past
// the raster's edges.
int64_t CountPixelByPixel(const MonoRaster& r, int x0, int y0, int size) {
  int64_t n = 0;
  for (int y = y0; y < y0 + size; ++y)
    for (int x = x0; x < x0 + size; ++x) n += r.Pixel(x, y);
  return n;
}

// The widths sit around 64-pixel boundaries, and 133 is the 96 dpi cell size.
TEST(MonoRaster, WordCountEqualsPixelCount) {
  std::mt19937 rng(7);
  for (const int width : {1, 2, 63, 64, 65, 127, 133, 200}) {
    MonoRaster r(width, 70);
    // Bytes at every offset, some hanging over either edge.
    for (int i = 0; i < 400; ++i)
      r.OrByte(static_cast<int>(rng() % (width + 16)) - 8, static_cast<int>(rng() % 72) - 1,
               static_cast<uint8_t>(rng()));
    // Bits of a byte hanging over the right edge must not be kept, or CountBlack would disagree
    // with Pixel.
    for (int x = width; x < width + 8; ++x) EXPECT_FALSE(r.Pixel(x, 0));
    for (int i = 0; i < 300; ++i) {
      const int x0 = static_cast<int>(rng() % (width + 10)) - 5;
      const int y0 = static_cast<int>(rng() % 80) - 5;
      // Sizes run from 0 to 139 and origins from -5, so squares may be empty or extend past any
      // edge.
      const int size = static_cast<int>(rng() % 140);
      ASSERT_EQ(r.CountBlack(x0, y0, size), CountPixelByPixel(r, x0, y0, size))
          << "width " << width << " square " << x0 << "," << y0 << "," << size;
    }
  }
}

// OrByte puts the byte's most significant bit at x. For example, 0xA5 = 10100101 sets x, x+2, x+5
// and x+7. Starting at x = -7 lets the byte hang off the left edge.
TEST(MonoRaster, OrByteMatchesSetPixel) {
  MonoRaster a(133, 3), b(133, 3);
  for (int x = -7; x < 133; ++x) {
    a.Clear();
    b.Clear();
    a.OrByte(x, 1, 0xA5);
    for (int i = 0; i < 8; ++i)
      if ((0xA5 >> (7 - i)) & 1) b.SetPixel(x + i, 1, true);
    for (int px = 0; px < 133; ++px) ASSERT_EQ(a.Pixel(px, 1), b.Pixel(px, 1)) << x << " " << px;
  }
}

TEST(GlyphMeter, PercentagesOfAFilledRaster) {
  GlyphMeter meter;
  MonoRaster& r = meter.Raster();
  r.Reset(133, 133);
  for (int i = 0; i < 5000; ++i) r.SetPixel(i % 133, i / 133, true);
  // 133 × 133 = 17689 pixels, so 5000 / 17689 = 28.27%, which rounds to 28.
  EXPECT_EQ(meter.QuadrantDensity(0, 0, 133), 28);  // 28.27

  r.Clear();
  // The 2000 pixels fill the bottom-right 66 × 66 quadrant of 4356 pixels: 45.91%, rounding to 46.
  for (int i = 0; i < 2000; ++i) r.SetPixel(66 + i % 66, 66 + i / 66, true);
  EXPECT_EQ(meter.QuadrantDensity(66, 66, 66), 46);  // 45.91
  EXPECT_EQ(meter.QuadrantDensity(0, 0, 66), 0);

  // The last column and row of an odd cell count for the whole cell only.
  r.Clear();
  // Quadrants of 66 cover 0 to 131 only, so column and row 132 fall in none of them. The two lines
  // share one pixel: 133 + 133 - 1 = 265.
  for (int i = 0; i < 133; ++i) {
    r.SetPixel(132, i, true);
    r.SetPixel(i, 132, true);
  }
  EXPECT_EQ(meter.QuadrantDensity(0, 0, 133), 1);  // 265 pixels, 1.498
  for (const auto& [x, y] : {std::pair{0, 0}, {66, 0}, {0, 66}, {66, 66}})
    EXPECT_EQ(meter.QuadrantDensity(x, y, 66), 0);

  for (int y = 0; y < 133; ++y)
    for (int x = 0; x < 133; ++x) r.SetPixel(x, y, true);
  EXPECT_EQ(meter.QuadrantDensity(0, 0, 133), 100);
  EXPECT_EQ(meter.QuadrantDensity(66, 0, 66), 100);
}

TEST(GlyphMeter, PercentageRoundsHalfToEven) {
  // The second argument is the square's side, so the percentage is 100 × ink / 20² = ink / 4.
  // Exact halves go to the even neighbour.
  EXPECT_EQ(InkPercentage(1, 20), 0);   // 0.25
  EXPECT_EQ(InkPercentage(2, 20), 0);   // 0.5
  EXPECT_EQ(InkPercentage(6, 20), 2);   // 1.5
  EXPECT_EQ(InkPercentage(10, 20), 2);  // 2.5
  EXPECT_EQ(InkPercentage(400, 20), 100);
}

TEST(GlyphMeter, PixelHeightFollowsTheScreen) {
  // The expected values are dpi × 100 / 72, rounded. Non-positive and absurdly large dpi values
  // are refused with an Error.
  EXPECT_EQ(MeasuringPixelHeight(96), 133);   // 133.33
  EXPECT_EQ(MeasuringPixelHeight(120), 167);  // 166.67
  EXPECT_EQ(MeasuringPixelHeight(144), 200);
  for (const int32_t dpi : {0, -96, 1000000}) EXPECT_THROW(MeasuringPixelHeight(dpi), Error) << dpi;
}

// Before SetUp the cell size is 0, and both measurements throw the invalid-operation message, even
// for empty text.
TEST(GlyphMeter, WithoutSetUpEveryCountIsAnInvalidOperation) {
  GlyphMeter meter;
  EXPECT_EQ(meter.CellSize(), 0);
  for (const Bytes& s : {Bytes(), Sj("問")}) {
    try {
      meter.GlyphDensity(s);
      ADD_FAILURE() << "GlyphDensity measured without a cell";
    } catch (const Error& e) {
      EXPECT_EQ(e.Utf8(), "不正な浮動小数点数演算命令");
    }
    try {
      meter.GlyphBias(s, 50);
      ADD_FAILURE() << "GlyphBias measured without a cell";
    } catch (const Error& e) {
      EXPECT_EQ(e.Utf8(), "不正な浮動小数点数演算命令");
    }
  }
}

TEST(MeasuringFont, MissingFontIsNamed) {
  EXPECT_FALSE(FindFontFamily("Mozaikan No Such Family").has_value());
  try {
    // Neither family exists; the error must name the first family in the list.
    FindMeasuringFont({"ＭＳ ゴシック無し", "Mozaikan No Such Family"});
    ADD_FAILURE() << "found a font that does not exist";
  } catch (const Error& e) {
    EXPECT_NE(e.Utf8().find("ＭＳ ゴシック無し"), std::string::npos) << e.Utf8();
  }
}

TEST(GlyphMeter, SetUpGivesTheCellOfOneFullWidthCharacter) {
  auto meter = MeterAt96();
  MOZAIKAN_REQUIRE_METER(meter);
  EXPECT_GE(meter->CellSize(), 120);
  EXPECT_LE(meter->CellSize(), 140);
  EXPECT_EQ(meter->Raster().Width(), meter->CellSize());
  EXPECT_EQ(meter->Raster().Height(), meter->CellSize());
  GlyphMeter broken;
  // A font file that cannot be opened makes SetUp throw and leaves the meter at cell size 0.
  EXPECT_THROW(broken.SetUp(MeasuringFont{"IPAGothic", "/nonexistent/font.ttf", 0}, 96), Error);
  EXPECT_EQ(broken.CellSize(), 0);
}

TEST(GlyphMeter, MeasurementsAreRepeatable) {
  auto meter = MeterAt96();
  MOZAIKAN_REQUIRE_METER(meter);
  const Bytes mon = Sj("問"), kan = Sj("漢");
  // Measuring 漢 in between must not change the results for 問.
  const int32_t d1 = meter->GlyphDensity(mon), c1 = meter->GlyphBias(mon, 50);
  meter->GlyphDensity(kan);
  meter->GlyphBias(kan, 50);
  EXPECT_EQ(meter->GlyphDensity(mon), d1);
  EXPECT_EQ(meter->GlyphBias(mon, 50), c1);
  EXPECT_GT(d1, 0);
  // A fresh meter, rendering its glyphs for the first time, agrees.
  auto fresh = MeterAt96();
  EXPECT_EQ(fresh->GlyphBias(mon, 50), c1);
  EXPECT_EQ(fresh->GlyphDensity(mon), d1);
}

TEST(GlyphMeter, BlankTextsHaveNoInk) {
  auto meter = MeterAt96();
  MOZAIKAN_REQUIRE_METER(meter);
  // An empty text, two half-width spaces and a full-width space all give density 0 and class 0,
  // for MaxRow 50 and for MaxRow 1 alike.
  for (const Bytes& s : {Bytes(), Bytes("  "), Sj("　")}) {
    EXPECT_EQ(meter->GlyphDensity(s), 0);
    EXPECT_EQ(meter->GlyphBias(s, 50), 0);
    EXPECT_EQ(meter->GlyphBias(s, 1), 0);
  }
}

// GlyphBias hands the classifier the quadrants and the whole cell of one
// drawing, M being GlyphDensity of the same text.
TEST(GlyphMeter, BiasIsTheClassOfTheDrawnQuadrants) {
  auto meter = MeterAt96();
  MOZAIKAN_REQUIRE_METER(meter);
  // h is half the cell. Quadrant origins (0,0), (h,0), (0,h) and (h,h) are the top-left,
  // top-right, bottom-left and bottom-right, passed to BiasClass in that order.
  const int h = meter->CellSize() / 2;
  std::set<int32_t> classes;
  for (const char* text : {"問", "漢", "| ", " |", "￣", "＿", "ﾟ ", " ﾟ", "｡ ", " ｡", "ｱｲ", "g"}) {
    const Bytes s = Sj(text);
    for (const int32_t maxRow : {1, 20, 50}) {
      const int32_t biasClass = meter->GlyphBias(s, maxRow);
      // These reads use the raster left by GlyphBias, so they see the same drawing it classified.
      const int32_t m = meter->QuadrantDensity(0, 0, meter->CellSize());
      EXPECT_EQ(
          biasClass,
          BiasClass(meter->QuadrantDensity(0, 0, h), meter->QuadrantDensity(h, 0, h),
                    meter->QuadrantDensity(0, h, h), meter->QuadrantDensity(h, h, h), m, maxRow))
          << text;
      EXPECT_EQ(meter->GlyphDensity(s), m) << text;
      classes.insert(biasClass);
    }
  }
  // The shapes above lean every way: the quadrants are not mixed up.
  EXPECT_EQ(classes.size(), 9u);
}

TEST(GlyphMeter, KnownShapesLeanTheirWay) {
  auto meter = MeterAt96();
  MOZAIKAN_REQUIRE_METER(meter);
  const struct {
    const char* text;
    int32_t biasClass;
  } cases[] = {
      {"問", 0}, {"| ", 1}, {" |", 2}, {"￣", 3}, {"＿", 4},  // even, left, right, top, bottom
      {"ﾟ ", 5}, {" ﾟ", 6}, {"｡ ", 7}, {" ｡", 8},             // a small mark in one corner
      {"┛", 5},  {"┗", 6},  {"┓", 7},  {"┏", 8},              // lines from the centre
  };
  for (const auto& c : cases) EXPECT_EQ(meter->GlyphBias(Sj(c.text), 50), c.biasClass) << c.text;
}

// Rasters are equal when their sizes match and every pixel matches.
bool SameRaster(const MonoRaster& a, const MonoRaster& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

TEST(GlyphMeter, DrawsOnlyWhatFallsInTheCell) {
  auto meter = MeterAt96();
  MOZAIKAN_REQUIRE_METER(meter);
  // The lambda returns the raster by value, so each result is a copy that the next Draw cannot
  // overwrite.
  auto drawn = [&](const Bytes& s) {
    meter->Draw(s);
    return meter->Raster();
  };
  // The second full-width character starts at the cell's right edge.
  EXPECT_TRUE(SameRaster(drawn(Sj("問漢字")), drawn(Sj("問"))));
  // Two half-width characters share the cell.
  const MonoRaster pair = drawn(Sj("ｱｲ"));
  EXPECT_FALSE(SameRaster(pair, drawn(Sj("ｱ"))));
  EXPECT_GT(meter->GlyphDensity(Sj("ｱｲ")), meter->GlyphDensity(Sj("ｱ")));
}

// A byte that is not part of a CP932 character draws no ink and takes the
// place of a half-width blank.
TEST(GlyphMeter, LoneLeadByteIsAHalfWidthBlank) {
  auto meter = MeterAt96();
  MOZAIKAN_REQUIRE_METER(meter);
  auto drawn = [&](const Bytes& s) {
    meter->Draw(s);
    return meter->Raster();
  };
  // The first byte of 字 on its own, with no trail byte after it.
  const Bytes lead = Sj("字").substr(0, 1);
  EXPECT_TRUE(SameRaster(drawn(lead), drawn("")));
  EXPECT_TRUE(SameRaster(drawn(Sj("ｱ") + lead), drawn(Sj("ｱ"))));
  // Before a byte that cannot follow a lead byte ("1" is 0x31) it stands alone.
  EXPECT_TRUE(SameRaster(drawn(lead + "1"), drawn(" 1")));
  EXPECT_FALSE(SameRaster(drawn(lead + "1"), drawn("1 ")));
  // The unit that straddles 漢 and 字: the trail byte of 漢 is ｿ on its own.
  const Bytes straddling = Sj("漢字").substr(1, 2);
  EXPECT_TRUE(SameRaster(drawn(straddling), drawn(Sj("ｿ"))));
  // The trailing lone lead byte acts as a half-width blank, so the density matches "ｿ " with a
  // space.
  EXPECT_EQ(meter->GlyphDensity(straddling), meter->GlyphDensity(Sj("ｿ ")));
}

TEST(GlyphMeter, OneRowTableFailsOnlyTheBias) {
  auto meter = MeterAt96();
  MOZAIKAN_REQUIRE_METER(meter);
  // The density does not depend on MaxRow; only the bias, which divides by it, fails with the
  // division-by-zero message.
  EXPECT_GT(meter->GlyphDensity(Sj("問")), 0);
  try {
    meter->GlyphBias(Sj("問"), 0);
    ADD_FAILURE() << "classified with MaxRow = 0";
  } catch (const Error& e) {
    EXPECT_EQ(e.Utf8(), "0 による浮動小数点数除算");
  }
}

}  // namespace
}  // namespace mozaikan
