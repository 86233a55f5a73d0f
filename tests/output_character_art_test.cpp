#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "art/text_pane.h"
#include "base/error.h"
#include "output/character_art.h"
#include "output/recording_canvas.h"
#include "output_test_support.h"

namespace mozaikan {
namespace {

using test::PaneOf;
using test::Sj;

struct LayoutCase {
  int w, h, cols, rows;
  int margin, uw, uh;
  bool heightLimits;
  int pitch, x0, y0;
};

// Canvas and grid sizes with the margin, usable area, branch, pitch and
// corner they must give.
const LayoutCase kLayouts[] = {
    {1280, 960, 40, 30, 23, 1234, 914, true, 30, 40, 30},
    {1280, 960, 80, 30, 23, 1234, 914, false, 15, 40, 255},
    {960, 1280, 30, 40, 23, 914, 1234, false, 30, 30, 40},
    {1280, 960, 30, 30, 23, 1234, 914, true, 30, 190, 30},
    {1280, 960, 5, 1, 23, 1234, 914, false, 246, 25, 357},
    {1000, 1000, 10, 10, 24, 952, 952, false, 95, 25, 25},  // equal ratios
    {1280, 960, 40, 600, 23, 1234, 914, true, 1, 620, 180},
    {1280, 960, 0, 3, 23, 1234, 914, true, 304, 640, 24},
    {4800, 6600, 30, 40, 114, 4572, 6372, false, 152, 120, 260},  // portrait page
    {6600, 4800, 5, 1, 114, 6372, 4572, false, 1274, 115, 1763},  // landscape page
    {105, 105, 1, 1, 3, 99, 99, false, 99, 3, 3},          // 2.50000002 rounds up, 1/42 would not
    {21, 21, 1, 1, 1, 19, 19, false, 19, 1, 1},            // 0.500000004 rounds up
    {1281, 961, 40, 30, 23, 1235, 915, true, 30, 40, 30},  // odd leftover to the right and bottom
};

TEST(LayoutCharacterArt, Table) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " grid " << c.cols << "x" << c.rows);
    const ArtLayout l = LayoutCharacterArt(c.w, c.h, c.cols, c.rows);
    EXPECT_EQ(l.margin, c.margin);
    EXPECT_EQ(l.usableWidth, c.uw);
    EXPECT_EQ(l.usableHeight, c.uh);
    EXPECT_EQ(l.heightLimits, c.heightLimits);
    EXPECT_EQ(l.pitch, c.pitch);
    EXPECT_EQ(l.x0, c.x0);
    EXPECT_EQ(l.y0, c.y0);
  }
}

TEST(LayoutCharacterArt, EmptySidesRaiseTheFloatingPointErrors) {
  // No lines: 0 / 0 in the grid's ratio.
  try {
    LayoutCharacterArt(1280, 960, 0, 0);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), InvalidFloatOperationError().Message());
  }
  // Canvases without pixels.
  EXPECT_THROW(LayoutCharacterArt(0, 0, 3, 3), Error);
  try {
    LayoutCharacterArt(5, 0, 3, 3);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), FloatDivisionByZeroError().Message());
  }
}

// Every layout row, drawn through the recording canvas: the units land on
// the grid, one per cell, at the fitted height of the ideal face.
TEST(DrawCharacterArt, PlacesEveryUnitOnTheGrid) {
  const Bytes unit = Sj("木");
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " grid " << c.cols << "x" << c.rows);
    RecordingCanvas canvas;
    TextPane pane = PaneOf(c.cols, c.rows, unit);
    DrawCharacterArt(canvas, c.w, c.h, false, pane);
    ASSERT_EQ(canvas.texts.size(), static_cast<size_t>(c.cols) * c.rows);
    for (int r = 0; r < c.rows; ++r)
      for (int col = 0; col < c.cols; ++col) {
        const RecordingCanvas::Text& t = canvas.texts[static_cast<size_t>(r) * c.cols + col];
        ASSERT_EQ(t.x, c.x0 + col * c.pitch);
        ASSERT_EQ(t.y, c.y0 + r * c.pitch);
        ASSERT_EQ(t.text, unit);
        ASSERT_EQ(t.height, c.pitch >= 2 ? c.pitch : 0);
        ASSERT_EQ(t.color, kBlack);
        ASSERT_EQ(t.brush, kWhite);
      }
  }
}

TEST(DrawCharacterArt, ClearingLeavesTheLastColumnAndRowAndTakesThePanesFace) {
  RecordingCanvas canvas;
  canvas.SetBrushColor(0x0000FF);
  canvas.SetPenColor(0x00FF00);
  TextPane pane = PaneOf(3, 2, Sj("木"));
  DrawCharacterArt(canvas, 640, 480, false, pane);
  ASSERT_EQ(canvas.rects.size(), 1u);
  const RecordingCanvas::Rect& r = canvas.rects[0];
  EXPECT_EQ(std::make_tuple(r.x1, r.y1, r.x2, r.y2), std::make_tuple(0, 0, 639, 479));
  EXPECT_EQ(r.brush, kWhite);
  EXPECT_EQ(r.pen, kWhite);
  EXPECT_EQ(canvas.fontName, Sj("ＭＳ ゴシック"));
  EXPECT_EQ(canvas.FontColor(), kBlack);
}

TEST(DrawCharacterArt, NoClearKeepsBrushPenAndContent) {
  RecordingCanvas canvas;
  canvas.SetBrushColor(0x0000FF);
  canvas.SetPenColor(0x00FF00);
  TextPane pane = PaneOf(3, 2, Sj("木"));
  DrawCharacterArt(canvas, 640, 480, true, pane);
  EXPECT_TRUE(canvas.rects.empty());
  EXPECT_EQ(canvas.Pen(), 0x00FF00);
  ASSERT_FALSE(canvas.texts.empty());
  EXPECT_EQ(canvas.texts[0].brush, 0x0000FF);  // the boxes take the canvas's brush
}

// Line 0 of 7 bytes makes 3 columns; a 5-byte line puts its last byte alone
// in the third cell; a 20-byte line shows its first 6 bytes; an empty line
// and a 1-byte line below draw what they have.
TEST(DrawCharacterArt, ShortAndOverlongLines) {
  TextPane pane;
  pane.Add("abcdefg");
  pane.Add("hijkl");
  pane.Add("mnopqrstuvwxyzABCDEF");
  pane.Add("G");
  RecordingCanvas canvas;
  DrawCharacterArt(canvas, 1280, 960, false, pane);
  std::vector<std::string> drawn;
  for (const auto& t : canvas.texts) drawn.push_back(t.text);
  EXPECT_EQ(drawn,
            (std::vector<std::string>{"ab", "cd", "ef", "hi", "jk", "l", "mn", "op", "qr", "G"}));
  // 3 x 4 on 1280 x 960: the height limits, pitch 914 div 4 = 228.
  const ArtLayout l = LayoutCharacterArt(1280, 960, 3, 4);
  EXPECT_EQ(canvas.texts[5].x, l.x0 + 2 * l.pitch);
  EXPECT_EQ(canvas.texts[9].y, l.y0 + 3 * l.pitch);
}

TEST(DrawCharacterArt, NoColumnsDrawsNothingButTheClearing) {
  TextPane pane;
  pane.Add("a");
  pane.Add(Sj("木木"));
  RecordingCanvas canvas;
  DrawCharacterArt(canvas, 1280, 960, false, pane);
  EXPECT_TRUE(canvas.texts.empty());
  EXPECT_EQ(canvas.rects.size(), 1u);
}

// Pitch 0: the default font size, and every unit on the middle point with
// the last one drawn last.
TEST(DrawCharacterArt, PitchZeroStacksEveryUnitOnTheMiddle) {
  TextPane pane;
  for (int i = 0; i < 1000; ++i) pane.Add(i == 999 ? Sj("終") : Sj("木"));
  RecordingCanvas canvas;
  DrawCharacterArt(canvas, 1280, 960, false, pane);
  ASSERT_EQ(canvas.texts.size(), 1000u);
  for (const auto& t : canvas.texts) {
    ASSERT_EQ(t.x, 640);
    ASSERT_EQ(t.y, 480);
    ASSERT_EQ(t.height, 0);
  }
  EXPECT_EQ(canvas.texts.back().text, Sj("終"));
}

TEST(DrawCharacterArt, EmptyPaneRaisesInsteadOfDrawing) {
  TextPane pane;
  RecordingCanvas canvas;
  EXPECT_THROW(DrawCharacterArt(canvas, 1280, 960, true, pane), Error);
  EXPECT_TRUE(canvas.texts.empty());
}

TEST(FitFontHeight, AgainstFacesOfKnownTextHeight) {
  struct Case {
    const char* face;
    std::function<int(int)> textHeight;
    int pitch, expected;
  };
  const auto ideal = [](int h) { return h; };
  const auto doubled = [](int h) { return 2 * h; };
  const auto stepped = [](int h) { return h + h / 4 + 1; };  // 2, 3, 4, 6, 7, 8, 9, 11 ...
  const Case cases[] = {
      {"ideal", ideal, 0, 0},     {"ideal", ideal, 1, 0},  // first test is strict
      {"ideal", ideal, 2, 2},     {"ideal", ideal, 30, 30},   {"ideal", ideal, 1274, 1274},
      {"doubled", doubled, 2, 0}, {"doubled", doubled, 5, 2}, {"doubled", doubled, 6, 3},
      {"stepped", stepped, 5, 3}, {"stepped", stepped, 6, 4}, {"stepped", stepped, 10, 7},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(c.textHeight);
    EXPECT_EQ(FitFontHeight(canvas, c.pitch), c.expected) << c.face << " pitch " << c.pitch;
  }
}

}  // namespace
}  // namespace mozaikan
