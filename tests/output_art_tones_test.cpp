#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "output/art_tones.h"
#include "output/character_art.h"
#include "output_test_support.h"

namespace mozaikan {
namespace {

// A pixel's grey against the mean ink of the units that fall on it, counted
// from the layout alone: cells past a short line are empty, a lone last
// byte is a unit of its own, the last column and line of pixels take fewer
// units. On a dark ground the ink is light.
TEST(ArtTones, EachPixelIsTheMeanInkOfItsUnits) {
  test::EnsureGuiApplication();
  TextPane pane;
  const Bytes full = Cp932FromUtf8("■亜　一■");  // five units
  pane.Add(full);
  pane.Add(Cp932FromUtf8("■■"));          // two units, then empty cells
  pane.Add(Cp932FromUtf8("亜　") + "a");  // a lone byte as the third unit
  const int cols = 5, rows = 3;
  std::vector<std::vector<float>> ink(rows, std::vector<float>(cols, 0.0f));
  for (int row = 0; row < rows; ++row) {
    const Bytes& line = pane.Line(row);
    for (size_t start = 0, col = 0; start < line.size(); start += 2, ++col)
      ink[row][col] = UnitInk(pane.FontName(), line.substr(start, 2));
  }
  ASSERT_GT(ink[0][0], 0.3f);  // the block inks much of its cell
  ASSERT_GT(ink[2][2], 0.0f);  // so does the lone letter, a little

  for (const Background ground : {Background::Light, Background::Dark}) {
    SCOPED_TRACE(ground == Background::Light ? "light" : "dark");
    const TonesLayout layout = TonesLayoutFor(cols, rows, 3);
    ASSERT_EQ(layout.scale, 2);
    const QImage tones = ArtTones(pane, {ground, nullptr}, 3);
    ASSERT_EQ(tones.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        double sum = 0;
        int count = 0;
        for (int row = 2 * y; row < std::min(rows, 2 * y + 2); ++row)
          for (int col = 2 * x; col < std::min(cols, 2 * x + 2); ++col, ++count)
            sum += ink[row][col];
        const double mean = sum / count;
        const double grey = ground == Background::Light ? 255 * (1 - mean) : 255 * mean;
        EXPECT_NEAR(qGray(tones.pixel(x, y)), grey, 1.0) << x << "," << y;
        EXPECT_EQ(qRed(tones.pixel(x, y)), qBlue(tones.pixel(x, y)));
      }
    // A band of lines made alone is the whole art's tones from its first
    // line on, as the art shown while it is made adds them.
    const QImage band = ArtTonesOfLines(pane, 2, 3, cols, layout, {ground, nullptr});
    EXPECT_EQ(band, tones.copy(0, 1, 3, 1));
  }
}

}  // namespace
}  // namespace mozaikan
