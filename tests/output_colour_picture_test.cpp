// The art drawn in colour and on a dark ground: the picture at a chosen cell
// size, each unit in its cell's colour, light ink on black, and the raster's
// cached units giving the very pixels of drawing each unit in its colours.
#include <gtest/gtest.h>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "output/art_image.h"
#include "output/character_art.h"
#include "output/painter_canvas.h"
#include "output_test_support.h"

namespace mozaikan {
namespace {

using test::PaneOf;
using test::Sj;

class ColourPictureTest : public testing::Test {
 protected:
  void SetUp() override { test::EnsureGuiApplication(); }
};

QRgb Rgb(int32_t colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16); }

TEST(CellPictureFor, TheSmallestPictureWhoseLayoutHasThatPitch) {
  for (const auto& [cols, rows, cell] :
       {std::tuple{40, 30, 16}, std::tuple{80, 24, 8}, std::tuple{1, 1, 1}, std::tuple{5, 200, 3},
        std::tuple{500, 300, 12}, std::tuple{2, 1, 400}}) {
    SCOPED_TRACE(testing::Message() << cols << "x" << rows << " at " << cell);
    const CellPicture p = CellPictureFor(cols, rows, cell);
    EXPECT_EQ(p.layout.pitch, cell);
    EXPECT_EQ(p.layout.x0, p.layout.margin);
    EXPECT_EQ(p.layout.y0, p.layout.margin);
    EXPECT_EQ(p.width, cols * cell + 2 * p.layout.margin);
    EXPECT_EQ(p.height, rows * cell + 2 * p.layout.margin);
    if (p.layout.margin > 0) {
      EXPECT_LT(LayoutCharacterArt(p.width - 2, p.height - 2, cols, rows).pitch, cell);
    }
  }
  EXPECT_NE(test::ErrorOf([] { CellPictureFor(100000, 100000, 2); }).find("大きすぎます"),
            std::string::npos);
}

TEST_F(ColourPictureTest, EachUnitInItsCellsColourOnEitherGround) {
  const TextPane pane = PaneOf(3, 2, Sj("■"));
  // The last cell lies beyond the colours' grid and takes the ground's ink.
  const CellColours colours{3, 2, {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0x808080}};
  for (const Background ground : {Background::Light, Background::Dark}) {
    const ArtLook look{ground, &colours};
    const QImage picture = RenderArtAtCell(pane, 20, look);
    const CellPicture p = CellPictureFor(3, 2, 20);
    ASSERT_EQ(picture.size(), QSize(p.width, p.height));
    EXPECT_EQ(picture.pixel(0, 0), Rgb(GroundColour(ground)));
    EXPECT_EQ(picture.pixel(p.width - 1, p.height - 1), Rgb(GroundColour(ground)));
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 3; ++col) {
        const int x = p.layout.x0 + col * 20 + 10, y = p.layout.y0 + row * 20 + 10;
        EXPECT_EQ(picture.pixel(x, y), Rgb(colours.At(row, col, InkColour(ground))))
            << col << "," << row;
      }
  }
}

TEST_F(ColourPictureTest, DarkGroundDrawsLightInkOnBlack) {
  const TextPane pane = PaneOf(4, 3, Sj("■"));
  const QImage light = RenderCharacterArt(pane);
  const QImage dark = RenderCharacterArt(pane, nullptr, ArtLook{Background::Dark, nullptr});
  ASSERT_EQ(dark.size(), light.size());
  // The same drawing with its shades turned over: ground and ink swap.
  for (int y = 0; y < dark.height() - 1; ++y)
    for (int x = 0; x < dark.width() - 1; ++x)
      ASSERT_EQ(qGray(dark.pixel(x, y)), 255 - qGray(light.pixel(x, y))) << x << "," << y;
}

TEST_F(ColourPictureTest, CachedUnitsGiveTheSamePixelsInAnyColours) {
  TextPane pane;
  pane.Add(Sj("問木■＊") + "Ww" + Sj("霞") + "j|");
  pane.Add(Sj("ｗｗ草画") + "gy" + Sj("舎") + "ab");
  CellColours colours{8, 2, {}};
  for (int i = 0; i < 16; ++i) colours.colours.push_back((i * 0x3F1D27 + 0x102030) & 0xFFFFFF);
  for (const Background ground : {Background::Light, Background::Dark})
    for (const QSize size : {QSize(640, 200), QSize(200, 60), QSize(30, 400)}) {
      QImage cached(size, QImage::Format_RGB32), direct(size, QImage::Format_RGB32);
      {
        RasterCanvas a(cached, true), b(direct, false);
        const ArtLook look{ground, &colours};
        DrawCharacterArt(a, size.width(), size.height(), false, pane, nullptr, look);
        DrawCharacterArt(b, size.width(), size.height(), false, pane, nullptr, look);
      }
      // All but the last column and row, which clearing leaves as they were.
      EXPECT_EQ(cached.copy(0, 0, size.width() - 1, size.height() - 1),
                direct.copy(0, 0, size.width() - 1, size.height() - 1))
          << size.width() << "x" << size.height() << " ground " << int(ground);
    }
}

}  // namespace
}  // namespace mozaikan
