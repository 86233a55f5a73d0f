// The conversion by shape on hand-made unit shapes: it draws edges with the
// units whose ink follows them, keeps an area's tone by carrying what a cell
// misses, gives flat cells calm units with even halves, and refuses what the
// tone method does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "art/text_pane.h"
#include "convert/conversion.h"
#include "convert/shape_conversion.h"
#include "convert_fixtures.h"
#include "picture/raster_rows.h"
#include "picture/source_picture.h"
#include "picture/source_picture_rows.h"
#include "table/glyph_random.h"
#include "table/unit_shapes.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::ErrorOf;
using test::Picture;

constexpr int kL = UnitShapes::kLattice;

// Ink on the lattice from a rule over its points.
using InkRule = std::function<float(int x, int y)>;

// A table whose row r holds the given units (in class 0), with their shapes.
struct ShapeTable {
  GlyphTable table;
  UnitShapes shapes;

  void Add(int row, const Bytes& unit, const InkRule& ink) {
    table.MaxRow = std::max(table.MaxRow, row);
    table.AppendToCell(row, 0, unit);
    shapes.units.push_back(unit);
    shapes.rows.push_back(row);
    for (int y = 0; y < kL; ++y)
      for (int x = 0; x < kL; ++x) shapes.ink.push_back(ink(x, y));
  }
};

const InkRule kPaper = [](int, int) { return 0.f; };
const InkRule kInk = [](int, int) { return 1.f; };

// Blank and full units in rows 0 and 2, half-cell units in row 1.
ShapeTable HalvesTable() {
  ShapeTable t;
  t.Add(0, "  ", kPaper);
  t.Add(1, "L|", [](int x, int) { return x < kL / 2 ? 1.f : 0.f; });
  t.Add(1, "|R", [](int x, int) { return x >= kL / 2 ? 1.f : 0.f; });
  t.Add(1, "T-", [](int, int y) { return y < kL / 2 ? 1.f : 0.f; });
  t.Add(1, "_B", [](int, int y) { return y >= kL / 2 ? 1.f : 0.f; });
  t.Add(2, "##", kInk);
  return t;
}

std::string Convert(const Picture& pic, const ShapeTable& t, int n, const ShapeStyle& style = {}) {
  const Raster raster(pic.ToImage());
  RasterRows rows(raster);
  TextPane pane;
  ShapeBlocks(rows, t.table, t.shapes, pane, n, style);
  return pane.Text();
}

const ShapeStyle kLinear = {ToneMapping::Linear, 1};

// A picture of cells of n x n pixels, each black where rule says so.
Picture CellsOf(int cols, int lines, int n, const std::function<bool(int, int, int, int)>& black) {
  Picture pic = Picture::Filled(cols * n, lines * n, 0xFFFFFF);
  for (int y = 0; y < lines * n; ++y)
    for (int x = 0; x < cols * n; ++x)
      if (black(x / n, y / n, x % n, y % n)) pic.Set(x, y, 0);
  return pic;
}

TEST(ConvertShapes, EdgesAreDrawnByUnitsWhoseInkFollowsThem) {
  const ShapeTable t = HalvesTable();
  for (int n : {2, 5, 8, 12}) {
    // Cells: left half dark, right half dark, top, bottom, white, black.
    const Picture pic = CellsOf(6, 1, n, [n](int cell, int, int x, int y) {
      const int h = n / 2;
      switch (cell) {
        case 0:
          return x < h;
        case 1:
          return x >= h;
        case 2:
          return y < h;
        case 3:
          return y >= h;
        case 4:
          return false;
        default:
          return true;
      }
    });
    EXPECT_EQ(Convert(pic, t, n), "L||RT-_B  ##\r\n") << "block " << n;
  }
}

TEST(ConvertShapes, AnAreaKeepsItsToneAndAFlatCellTakesACalmUnit) {
  // A mid grey, with only paper, full ink and a busy checker of half ink.
  ShapeTable t;
  t.Add(0, "  ", kPaper);
  t.Add(1, "XX", [](int x, int y) { return (x + y) % 2 ? 1.f : 0.f; });
  t.Add(1, "::", [](int, int) { return 0.5f; });
  t.Add(2, "##", kInk);
  // The grey whose ink is half the darkest unit's (147 on the linear curve).
  const Picture grey = Picture::Filled(80, 80, 0x939393);
  const std::string art = Convert(grey, t, 4, kLinear);
  // The calm unit of the right tone, everywhere, before the busy one.
  EXPECT_EQ(std::count(art.begin(), art.end(), ':'), 2 * 400);

  // Without a half-tone unit the area is dithered: about half of it inked.
  ShapeTable bare;
  bare.Add(0, "  ", kPaper);
  bare.Add(1, "##", kInk);
  const std::string dithered = Convert(grey, bare, 4, kLinear);
  const double inked = std::count(dithered.begin(), dithered.end(), '#') / 2 / 400.0;
  EXPECT_NEAR(inked, 0.5, 0.03);
}

// Each style the shape method runs in: the picture's own tones or the linear
// mapping, each cell in turn or with the pass over the whole art (with the
// structure up close or without).
const ShapeStyle kStyles[] = {{ToneMapping::Auto, 1},
                              {ToneMapping::Auto, 2},
                              {ToneMapping::Linear, 1},
                              {ToneMapping::Auto, 3}};

std::string Describe(const ShapeStyle& style) {
  return std::string(style.tone == ToneMapping::Auto ? "auto" : "linear") + ", effort " +
         std::to_string(style.effort);
}

TEST(ConvertShapes, AOnePixelLineIsDrawnByAStrokeWhereItRuns) {
  // Strokes one lattice point wide through the middle of a cell, and a calm
  // unit of their tone that would win if the line were averaged away.
  ShapeTable t;
  t.Add(0, "  ", kPaper);
  t.Add(1, "::", [](int, int) { return 1.f / kL; });
  t.Add(1, "||", [](int x, int) { return x == kL / 2 ? 1.f : 0.f; });
  t.Add(1, "--", [](int, int y) { return y == kL / 2 ? 1.f : 0.f; });
  t.Add(2, "##", kInk);
  // White with lines of one black pixel: down through column 1 of lines 0
  // and 1, across line 2 from column 3 on.
  const int n = 12;
  Picture pic = Picture::Filled(6 * n, 3 * n, 0xFFFFFF);
  for (int y = 0; y < 2 * n; ++y) pic.Set(n + n / 2, y, 0);
  for (int x = 3 * n; x < 6 * n; ++x) pic.Set(x, 2 * n + n / 2, 0);
  for (const ShapeStyle& style : {kStyles[0], kStyles[1], kStyles[3]})
    EXPECT_EQ(Convert(pic, t, n, style),
              "  ||        \r\n"
              "  ||        \r\n"
              "      ------\r\n")
        << Describe(style);
}

TEST(ConvertShapes, AFlatAreaIsDrawnWithCalmUnitsOnly) {
  // An arch (ink along the top and the sides) of exactly the area's tone,
  // and even units a little lighter and darker.
  ShapeTable t;
  t.Add(0, "  ", kPaper);
  t.Add(1, "AA", [](int x, int y) { return y < 2 || x < 2 || x >= kL - 2 ? 1.f : 0.f; });
  t.Add(1, "~~", [](int, int) { return 0.605f; });
  t.Add(1, "==", [](int, int) { return 0.645f; });
  t.Add(2, "##", kInk);
  // The grey whose ink is the arch's (0.625) on the auto curve of a flat
  // picture; on the linear curve another tone, as calm.
  const Picture grey = Picture::Filled(96, 96, 0x858585);
  for (const ShapeStyle& style : kStyles) {
    const std::string art = Convert(grey, t, 8, style);
    EXPECT_EQ(art.find('A'), std::string::npos) << Describe(style);
    EXPECT_EQ(std::count(art.begin(), art.end(), '~') + std::count(art.begin(), art.end(), '='),
              2 * 144)
        << Describe(style);
    // Each cell in turn, an area within reach of one unit's tone takes it
    // alone, not two of them dithered into a pattern.
    if (style.effort == 1) {
      EXPECT_EQ(art.find(art[0] == '~' ? '=' : '~'), std::string::npos) << Describe(style);
    }
  }
}

TEST(ConvertShapes, AFlatAreaKeepsItsTwoHalvesEven) {
  // Two units of half ink: one smooth but heavier on its left half, one of
  // even halves striped across (busier to the blur, as near in shape).
  ShapeTable t;
  t.Add(0, "  ", kPaper);
  t.Add(1, "<|", [](int x, int) { return x < kL / 2 ? 0.65f : 0.35f; });
  t.Add(1, "==", [](int, int y) { return y / 2 % 2 ? 0.2f : 0.8f; });
  t.Add(2, "##", kInk);
  // Line 0 flat at half ink (0x93 on the linear curve); line 1 leans as the
  // first unit does (0.65 and 0.35 of the darkest ink).
  const int n = 8;
  Picture pic = Picture::Filled(4 * n, 2 * n, 0x939393);
  for (int y = n; y < 2 * n; ++y)
    for (int x = 0; x < 4 * n; ++x) pic.Set(x, y, x % n < n / 2 ? 0x6E6E6E : 0xB6B6B6);
  EXPECT_EQ(Convert(pic, t, n, kLinear),
            "========\r\n"
            "<|<|<|<|\r\n");
}

TEST(ConvertShapes, TiesGoToTheTablesOrderAndRunsRepeat) {
  ShapeTable t = HalvesTable();
  t.Add(1, "l|", [](int x, int) { return x < kL / 2 ? 1.f : 0.f; });  // same as "L|"
  const Picture pic =
      CellsOf(3, 2, 6, [](int c, int l, int x, int) { return (c + l) % 2 && x < 3; });
  const std::string art = Convert(pic, t, 6);
  EXPECT_EQ(art, "  L|  \r\nL|  L|\r\n");
  EXPECT_EQ(Convert(pic, t, 6), art);
}

TEST(ConvertShapes, RefusesWhatTheToneMethodRefuses) {
  const Picture pic = CellsOf(3, 2, 4, [](int c, int, int, int) { return c == 1; });
  SourcePicture raster;
  raster.IsRaster = true;
  raster.Pixels = Raster(pic.ToImage());
  SourcePicture shown = raster;
  shown.IsRaster = false;
  shown.Width = pic.width;
  shown.Height = pic.height;

  const ShapeTable halves = HalvesTable();
  ShapeTable oneRow;
  oneRow.Add(0, "##", kInk);
  ShapeTable noRows;
  noRows.table.MaxRow = -1;
  ShapeTable noUnits;
  noUnits.table.MaxRow = 3;
  struct Case {
    const char* what;
    const SourcePicture& picture;
    const ShapeTable& table;
    int n;
  };
  const Case cases[] = {
      {"a picture that is no raster", shown, halves, 4},
      {"a table without rows", raster, noRows, 4},
      {"a table of one row", raster, oneRow, 4},
      {"a table of one row, two by two", raster, oneRow, 2},
      {"a table without units", raster, noUnits, 4},
      {"a grid without cells", raster, noRows, 13},
  };
  for (const Case& c : cases) {
    TextPane tone, shape;
    GlyphRandom random(1);
    ArtRequest request;
    request.table = &c.table.table;
    request.blockSize = c.n;
    SourcePictureRows toneRows(c.picture), shapeRows(c.picture);
    const std::string toneError = ErrorOf([&] { ConvertPixels(toneRows, request, random, tone); });
    request.shapes = &c.table.shapes;
    const std::string shapeError =
        ErrorOf([&] { ConvertPixels(shapeRows, request, random, shape); });
    EXPECT_EQ(shapeError, toneError) << c.what;
    EXPECT_EQ(shape.Count(), tone.Count()) << c.what;
  }
}

}  // namespace
}  // namespace mozaikan
