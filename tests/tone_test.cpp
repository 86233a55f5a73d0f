/*
 * Checks the brightness arithmetic against worked values and against the literal extended
 * computation: the fast scalar form for every 24-bit colour, each row form this processor runs,
 * block means over inclusive rectangles, the bias threshold and classes, and the errors raised
 * when maxRow is zero.
 */
#include "tone/tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/error.h"
#include "picture/raster.h"
#include "test_support.h"

namespace mozaikan {
namespace {

// Packs a colour as the brightness functions read it: red in the low byte, blue in the high byte.
int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

TEST(Brightness, WorkedExamples) {
  struct Case {
    int r, g, b, expected;
  };
  // Worked through the extended sum: pure red gives 0.85 × 255 = 216.75, rounded to 217, div 3 =
  // 72; pure blue gives 89.25, rounded to 89, div 3 = 29.
  for (const Case& c :
       {Case{255, 255, 255, 255}, Case{0, 0, 0, 0}, Case{255, 0, 0, 72}, Case{0, 255, 0, 153},
        Case{0, 0, 255, 29}, Case{128, 128, 128, 128}, Case{100, 150, 200, 141}})
    EXPECT_EQ(Brightness(Rgb(c.r, c.g, c.b)), c.expected) << c.r << "," << c.g << "," << c.b;
}

TEST(Brightness, FastFormEqualsExtendedArithmeticForEveryColour) {
  for (int32_t colour = 0; colour < (1 << 24); ++colour)
    ASSERT_EQ(Brightness(colour), BrightnessExtended(colour)) << colour;
}

TEST(RowBrightness, EveryFormEqualsTheExtendedArithmeticForEveryColourInRowsOfAnyWidth) {
  // Every colour once, in rows whose width leaves partial groups at the end,
  // through each form this processor runs (the plain one runs everywhere, the
  // others where the processor has them) and both widths of output.
  std::vector<uint8_t> rgb;
  std::vector<uint16_t> wide;
  std::vector<uint8_t> narrow;
  for (const detail::RowBrightnessForm& form : detail::RowBrightnessForms()) {
    SCOPED_TRACE(form.name);
    int32_t colour = 0;
    // Widths run 1, 18, 35 and so on, each adding 17 and wrapping below 4093, so the number of
    // pixels left after whole groups of sixteen keeps changing; the last row is cut short to end
    // exactly at colour 2^24 − 1.
    for (int width = 1; colour < (1 << 24); width = width % 4093 + 17) {
      const int n = std::min(width, (1 << 24) - colour);
      rgb.resize(3 * static_cast<size_t>(n));
      // One slot beyond the row holds a marker, so a form that writes past width pixels is caught
      // below.
      wide.assign(static_cast<size_t>(n) + 1, 0xABCD);
      narrow.assign(static_cast<size_t>(n) + 1, 0xAB);
      for (int x = 0; x < n; ++x) {
        rgb[3 * x] = static_cast<uint8_t>(colour + x);
        rgb[3 * x + 1] = static_cast<uint8_t>((colour + x) >> 8);
        rgb[3 * x + 2] = static_cast<uint8_t>((colour + x) >> 16);
      }
      form.wide(rgb.data(), n, wide.data());
      form.narrow(rgb.data(), n, narrow.data());
      for (int x = 0; x < n; ++x) {
        const int32_t expected = BrightnessExtended(colour + x);
        ASSERT_EQ(wide[x], expected) << colour + x;
        ASSERT_EQ(narrow[x], expected) << colour + x;
      }
      ASSERT_EQ(wide[n], 0xABCD) << "written past the row";
      ASSERT_EQ(narrow[n], 0xAB) << "written past the row";
      colour += n;
    }
  }
  // The dispatching entry takes one of them.
  const uint8_t pixel[3] = {100, 150, 200};
  uint16_t out = 0;
  RowBrightness(pixel, 1, &out);
  EXPECT_EQ(out, 141);
}

TEST(BlockBrightness, MeansOverInclusiveRectangle) {
  QImage image(3, 2, QImage::Format_RGB888);
  image.fill(Qt::white);
  image.setPixelColor(0, 0, Qt::black);
  const Raster raster(image);
  EXPECT_EQ(raster.Pixel(1, 1), 0xFFFFFF);
  EXPECT_EQ(raster.Pixel(0, 0), 0);
  EXPECT_EQ(BlockBrightness(raster, 0, 1, 0, 0), 127);  // (0 + 255) / 2
  EXPECT_EQ(BlockBrightness(raster, 0, 2, 0, 1), 212);  // 1275 / 6
  EXPECT_EQ(BlockBrightness(raster, 2, 2, 1, 1), 255);
}

TEST(BiasThreshold, WorkedExamplesWithMaxRow50) {
  EXPECT_EQ(BiasThreshold(100, 50), 107);
  EXPECT_EQ(BiasThreshold(30, 50), 41);
  EXPECT_EQ(BiasThreshold(256, 50), 103);
  EXPECT_EQ(BiasThreshold(1, 50), 1);
  EXPECT_EQ(BiasThreshold(0, 50), 0);
  // A small maxRow lifts the share above one and the threshold goes negative: 256 / 7 / 20 ≈
  // 1.829, (1 − 1.829) × 768 ≈ −636.3, rounded to −636, halved to −318.
  EXPECT_EQ(BiasThreshold(256, 20), -318);
}

TEST(BiasClass, WorkedExamples) {
  struct Case {
    int tl, tr, bl, br, m, maxRow, expected;
  };
  // In the third case the threshold is 31; left and top both differ by 150, and the top-left
  // difference of 300 wins, so an equal later difference does not replace an earlier one.
  for (const Case& c :
       {Case{50, 50, 50, 50, 50, 50, 0}, Case{55, 50, 50, 50, 51, 50, 0},
        Case{60, 10, 10, 10, 22, 50, 5}, Case{60, 10, 60, 10, 35, 50, 1},
        Case{60, 60, 60, 10, 47, 50, 5}, Case{10, 10, 10, 13, 256, 20, 8},
        // each class once, no suppression (threshold negative)
        Case{10, 0, 10, 0, 256, 1, 1}, Case{0, 10, 0, 10, 256, 1, 2}, Case{10, 10, 0, 0, 256, 1, 3},
        Case{0, 0, 10, 10, 256, 1, 4}, Case{10, 0, 0, 0, 256, 1, 5}, Case{0, 10, 10, 10, 256, 1, 8},
        Case{0, 10, 0, 0, 256, 1, 6}, Case{0, 0, 10, 0, 256, 1, 7}, Case{0, 0, 0, 10, 256, 1, 8}})
    EXPECT_EQ(BiasClass(c.tl, c.tr, c.bl, c.br, c.m, c.maxRow), c.expected)
        << c.tl << " " << c.tr << " " << c.bl << " " << c.br << " m=" << c.m;
}

// With maxRow zero, m / 7 / 0 raises the division error; with m zero too it is 0 / 0, the
// invalid-operation error.
TEST(BiasClass, MaxRowZeroRaisesTheFloatingPointErrors) {
  try {
    BiasClass(1, 1, 1, 1, 5, 0);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), test::Sj("0 による浮動小数点数除算"));
  }
  try {
    BiasClass(0, 0, 0, 0, 0, 0);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), test::Sj("不正な浮動小数点数演算命令"));
  }
}

}  // namespace
}  // namespace mozaikan
