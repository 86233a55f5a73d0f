// The structure up close that the pass over the whole art weighs: kept up to
// date as cells change their units, it costs a textured unit on a flat area
// and rewards a stroke where the picture has a line.
#include "convert/structure_term.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "table/unit_shapes.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;

enum Unit { kPaper, kGrey, kStroke, kStripes, kInk };

// Paper, an even grey, a stroke down the middle and stripes across, both of
// the grey's ink, and full ink.
UnitShapes Units() {
  UnitShapes shapes;
  const std::function<float(int, int)> rules[] = {
      [](int, int) { return 0.f; },
      [](int, int) { return 0.25f; },
      [](int x, int) { return x == 3 || x == 4 ? 1.f : 0.f; },
      [](int, int y) { return y % 4 == 0 ? 1.f : 0.f; },
      [](int, int) { return 1.f; },
  };
  for (const auto& rule : rules) {
    shapes.units.push_back("  ");
    for (int y = 0; y < kL; ++y)
      for (int x = 0; x < kL; ++x) shapes.ink.push_back(rule(x, y));
  }
  return shapes;
}

// The cols x lines cells' ink on the lattice, row by row.
std::vector<float> Field(const UnitShapes& shapes, const std::vector<int>& units, int cols,
                         int lines) {
  std::vector<float> field(static_cast<size_t>(cols) * lines * kL * kL);
  for (int j = 0; j < lines; ++j)
    for (int i = 0; i < cols; ++i)
      for (int p = 0; p < kL * kL; ++p)
        field[static_cast<size_t>(j * kL + p / kL) * cols * kL + i * kL + p % kL] =
            shapes.InkOf(units[j * cols + i])[p];
  return field;
}

TEST(StructureTerm, EachChangeIsWeighedAsTheWholeFigureMadeAfreshWouldBe) {
  const UnitShapes shapes = Units();
  const int cols = 5, lines = 4;
  // A picture of every unit in turn; the art starts grey and changes cells
  // at the corners, the edges and inside, some twice.
  std::vector<int> picture(cols * lines), art(cols * lines, kGrey);
  for (int k = 0; k < cols * lines; ++k) picture[k] = (k * 3) % 5;
  const std::vector<float> want = Field(shapes, picture, cols, lines);
  StructureTerm term(shapes, 2);
  term.Start(Field(shapes, art, cols, lines).data(), want.data(), cols, lines);
  struct Change {
    int col, line, to;
  } const changes[] = {{0, 0, kInk},    {2, 1, kStroke}, {4, 3, kStripes}, {2, 1, kPaper},
                       {1, 2, kStroke}, {4, 0, kInk},    {0, 3, kStripes}, {2, 2, kGrey}};
  for (const Change& c : changes) {
    const double before = term.Figure();
    const int at = c.line * cols + c.col;
    const float weighed = term.Change(c.col, c.line, art[at], c.to);
    term.Apply(c.col, c.line, art[at], c.to);
    art[at] = c.to;
    StructureTerm fresh(shapes, 2);
    fresh.Start(Field(shapes, art, cols, lines).data(), want.data(), cols, lines);
    EXPECT_NEAR(weighed, fresh.Figure() - before, 2e-3) << c.col << ", " << c.line;
    EXPECT_NEAR(term.Figure(), fresh.Figure(), 2e-3) << c.col << ", " << c.line;
  }
}

TEST(StructureTerm, AFlatAreaWantsAnEvenUnitAndALineAStrokeAlongIt) {
  const UnitShapes shapes = Units();
  const int cols = 5, lines = 5;
  struct Case {
    const char* what;
    int ground, middle;  // the picture's unit everywhere, and down column 2
    int from, to;        // the art's middle cell, grey all around it
    bool nearer;
  } const cases[] = {
      {"stripes on a flat grey", kGrey, kGrey, kGrey, kStripes, false},
      {"a stroke on a flat grey", kGrey, kGrey, kGrey, kStroke, false},
      {"a stroke along a line", kGrey, kStroke, kGrey, kStroke, true},
      {"stripes across a line", kGrey, kStroke, kGrey, kStripes, false},
      {"a stroke along a line on paper", kPaper, kStroke, kGrey, kStroke, true},
  };
  for (const Case& c : cases) {
    std::vector<int> picture(cols * lines, c.ground), art(cols * lines, kGrey);
    for (int j = 0; j < lines; ++j) picture[j * cols + 2] = c.middle;
    StructureTerm term(shapes, 2);
    term.Start(Field(shapes, art, cols, lines).data(), Field(shapes, picture, cols, lines).data(),
               cols, lines);
    EXPECT_EQ(term.Change(2, 2, c.from, c.to) < 0, c.nearer) << c.what;
  }
}

}  // namespace
}  // namespace mozaikan
