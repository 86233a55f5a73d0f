/*
 * Tests the glyph table and the helpers it depends on: SplitAt, ParseInteger, PickGlyph,
 * UniformBelow and Twister. LoadLines is the shared path: text goes into a TextPane, and
 * LoadFromLines reads each line as a density followed by nine comma-separated candidate classes
 * into MaxRow, Densities and Candidates. Several tests check what a failed load or edit leaves
 * behind. The random tests tie GlyphRandom to std::mt19937_64 with rejection sampling, so a given
 * seed always gives the same picks.
 */
#include "table/glyph_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "art/text_pane.h"
#include "base/error.h"
#include "base/split_at.h"
#include "table/glyph_random.h"
#include "table/twister.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::Sj;

// The mode '-' gives the part before the first separator and '+' the part after it; with no
// separator, '-' gives "" and '+' the whole input. With the mode '?' the out-argument keeps its
// old value.
TEST(SplitAt, BeforeAndAfterFirstSeparator) {
  EXPECT_EQ(SplitAt("12,ab,cd", ",", '-'), "12");
  EXPECT_EQ(SplitAt("12,ab,cd", ",", '+'), "ab,cd");
  EXPECT_EQ(SplitAt("abc", ",", '-'), "");
  EXPECT_EQ(SplitAt("abc", ",", '+'), "abc");
  EXPECT_EQ(SplitAt("abc,", ",", '+'), "");
  EXPECT_EQ(SplitAt("cat.bmp", ".", '+'), "bmp");
  EXPECT_EQ(SplitAt("a--b", "--", '+'), "b");
  Bytes kept = "kept";
  SplitAt("a,b", ",", '?', kept);
  EXPECT_EQ(kept, "kept");
}

GlyphTable LoadLines(const std::string& content) {
  TextPane pane;
  pane.SetText(content);
  GlyphTable table;
  table.LoadFromLines(pane);
  return table;
}

// "7,AB" has only one field after the density, and it lands in class 8, not class 0. In the 12
// row, class 8 takes everything after the eighth comma, including its commas. MaxRow is the last
// row index: three lines give 2.
TEST(GlyphTable, LoadsFieldsWithTheirQuirks) {
  const GlyphTable t = LoadLines("7,,,,,,,,,\r\n7,AB\r\n12,aa,,,bb,,,,,,x,y\r\n");
  EXPECT_EQ(t.MaxRow, 2);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(t.Candidates[0][k], "");
  EXPECT_EQ(t.Densities[1], 7);
  EXPECT_EQ(t.Candidates[1][8], "AB");  // a short line's remainder lands in class 8
  EXPECT_EQ(t.Candidates[1][0], "");
  EXPECT_EQ(t.Densities[2], 12);
  EXPECT_EQ(t.Candidates[2][0], "aa");
  EXPECT_EQ(t.Candidates[2][3], "bb");
  EXPECT_EQ(t.Candidates[2][8], ",x,y");  // surplus commas stay in class 8
}

// Saving writes nine commas a row, and class 8 keeps "i,j" whole, so the file matches its input
// byte for byte; the pane used for staging is left empty.
TEST(GlyphTable, SaveReproducesLinesWithNineCommas) {
  const std::string content = "0,,,,,,,,,\r\n12,aa,,,bb,,,,,\r\n50,a,b,c,d,e,f,g,h,i,j\r\n";
  GlyphTable t = LoadLines(content);
  test::ScratchDir dir;
  TextPane pane;
  pane.Add("staged before");
  t.SaveAs(pane, dir / "MSG.dll");
  EXPECT_EQ(test::ReadFile(dir / "MSG.dll"), content);
  EXPECT_EQ(pane.Count(), 0);
  EXPECT_EQ(t.FormatRow(1, 1), "1,aa,,,bb,,,,,");
}

// MaxRow is already 3, one less than the four lines, yet only rows 0 and 1 hold values; row 2, the
// bad line, stays empty.
TEST(GlyphTable, NonIntegerDensityStopsAtThatLine) {
  TextPane pane;
  pane.SetText("3,a\r\n4,b\r\nx5,c\r\n6,d\r\n");
  GlyphTable t;
  try {
    t.LoadFromLines(pane);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), Sj("'x5' は整数ではありません"));
  }
  EXPECT_EQ(t.MaxRow, 3);
  EXPECT_EQ(t.Densities[1], 4);
  EXPECT_EQ(t.Candidates[1][8], "b");
  EXPECT_EQ(t.Candidates[2][8], "");
}

// Accepted: a leading space, either sign and the full int32 range. Rejected: empty input, a lone
// sign, fractions, a trailing space, '$' hex and anything past 32 bits.
TEST(GlyphTable, IntegerParsing) {
  EXPECT_EQ(ParseInteger("42"), 42);
  EXPECT_EQ(ParseInteger("-7"), -7);
  EXPECT_EQ(ParseInteger(" +7"), 7);
  EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
  EXPECT_EQ(ParseInteger("-2147483648"), INT32_MIN);
  for (const char* bad :
       {"", "-", "1.5", "4294967296", "2147483648", "12 ", "$1F", "9999999999999"})
    EXPECT_THROW(ParseInteger(bad), Error) << bad;
}

// The line count is checked before any row is read, so the refused table keeps MaxRow 0 and an
// empty row 0.
TEST(GlyphTable, MoreThan101LinesAreRefusedWhole) {
  std::string content;
  for (int i = 0; i < 102; ++i) content += std::to_string(i) + ",,,,,,,,,AA\r\n";
  TextPane pane;
  pane.SetText(content);
  GlyphTable t;
  try {
    t.LoadFromLines(pane);
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(e.Utf8().find("101"), std::string::npos);
  }
  EXPECT_EQ(t.MaxRow, 0);
  EXPECT_EQ(t.Candidates[0][8], "");
}

// An empty pane leaves MaxRow at -1, which RequireRows rejects; one line of density 0 is enough to
// pass.
TEST(GlyphTable, EmptyTableHasNoRowsForAConversion) {
  const GlyphTable t = LoadLines("");
  EXPECT_EQ(t.MaxRow, -1);
  EXPECT_THROW(t.RequireRows(), Error);
  EXPECT_NO_THROW(LoadLines("0,,,,,,,,,\r\n").RequireRows());
}

// Rows run 0 to 100 and classes 0 to 8; an index outside those ranges throws Error instead of
// writing.
TEST(GlyphTable, CellEditsStayWithinTheTable) {
  GlyphTable t;
  t.ReplaceCell(3, 4, "AB");
  t.AppendToCell(3, 4, "CD");
  EXPECT_EQ(t.Candidates[3][4], "ABCD");
  t.ClearCells();
  EXPECT_EQ(t.Candidates[3][4], "");
  EXPECT_THROW(t.ReplaceCell(101, 0, "AB"), Error);
  EXPECT_THROW(t.AppendToCell(0, 9, "AB"), Error);
  GlyphRandom random(1);
  EXPECT_THROW(PickGlyph(t, -1, 0, random), Error);
}

TEST(PickGlyph, ChoosesUniformlyAndTakesNoDrawForOneUnit) {
  GlyphTable t;
  t.Candidates[0][0] = "AB";
  t.Candidates[0][1] = "AABBCC";
  t.Candidates[0][2] = "x";
  GlyphRandom a(7), b(7);
  // One-unit cells consume no random number: a and b stay in step.
  EXPECT_EQ(PickGlyph(t, 0, 0, a), "AB");
  EXPECT_EQ(PickGlyph(t, 0, 3, a), "");
  EXPECT_EQ(PickGlyph(t, 0, 2, a), "x");
  EXPECT_EQ(PickGlyph(t, 0, 3, b), "");
  EXPECT_EQ(PickGlyph(t, 0, 2, b), "x");
  EXPECT_EQ(PickGlyph(t, 0, 1, a), PickGlyph(t, 0, 1, b));

  // "AABBCC" splits into three two-byte units, so 30000 picks should give each about 10000, within
  // 400.
  std::map<Bytes, int> seen;
  GlyphRandom random(123);
  for (int i = 0; i < 30000; ++i) ++seen[PickGlyph(t, 0, 1, random)];
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [unit, n] : seen) EXPECT_NEAR(n, 10000, 400) << unit;
}

// Remainder must equal x % n, and Rejects must flag exactly the draws at or above UINT64_MAX -
// UINT64_MAX % n. Each n is tried at the extremes and just around multiples of n, where a
// remainder wraps.
TEST(UniformBelow, RemainderAndDrawsEqualTheDivisionsTheyReplace) {
  const uint64_t draws[] = {0,
                            1,
                            0xFFFFFFFFull,
                            0x100000000ull,
                            UINT64_MAX,
                            UINT64_MAX - 1,
                            0x8000000000000000ull,
                            0x123456789ABCDEFull};
  for (const uint32_t n :
       {1u, 2u, 3u, 7u, 10u, 641u, 65537u, 0x7FFFFFFFu, 0x80000000u, UINT32_MAX}) {
    const UniformBelow u(n);
    for (const uint64_t x : draws) {
      EXPECT_EQ(u.Remainder(x), x % n) << x << " % " << n;
      EXPECT_EQ(u.Rejects(x), x >= UINT64_MAX - UINT64_MAX % n) << x << " % " << n;
    }
    for (const uint64_t k : {uint64_t{1}, uint64_t{2}, uint64_t{12345}, UINT64_MAX / n})
      for (const uint64_t x : {k * n - 1, k * n, k * n + 1})
        EXPECT_EQ(u.Remainder(x), x % n) << x << " % " << n;
  }
  // Every draw of a seeded generator, through sizes that change and repeat,
  // is what rejection and a division give.
  GlyphRandom random(99);
  std::mt19937_64 engine(99);
  for (uint32_t i = 0; i < 20000; ++i) {
    // n is 0 on every fifth step, 1 to 12 on other steps divisible by 3, and otherwise spread over
    // the 32-bit range. Below(0) still uses up one draw and gives 0.
    const uint32_t n = i % 5 == 0 ? 0 : 1 + (i * 2654435761u) % (i % 3 == 0 ? 12u : 0xFFFFFFFFu);
    uint32_t expected = 0;
    if (n == 0) {
      engine();
    } else {
      uint64_t x;
      do x = engine();
      while (x >= UINT64_MAX - UINT64_MAX % n);
      expected = static_cast<uint32_t>(x % n);
    }
    ASSERT_EQ(random.Below(n), expected) << i;
  }
}

TEST(Twister, GivesTheNumbersOfTheStandardEngine) {
  for (const uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{5489}, UINT64_MAX,
                              uint64_t{0x8000000000000000ull}, uint64_t{1734412345678901234ull}}) {
    Twister twister(seed);
    std::mt19937_64 standard(seed);
    // Three batches of 312 plus 7 draws cross the state refill several times.
    for (int i = 0; i < 3 * 312 + 7; ++i) ASSERT_EQ(twister(), standard()) << seed << " #" << i;
    // Seeding again starts over, in the middle of a batch too.
    twister.Seed(seed + 1);
    standard.seed(seed + 1);
    for (int i = 0; i < 400; ++i) ASSERT_EQ(twister(), standard()) << seed + 1 << " #" << i;
  }
}

}  // namespace
}  // namespace mozaikan
