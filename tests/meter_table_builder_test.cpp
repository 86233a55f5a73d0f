/*
 * Tests TableBuilder, which measures text units with a GlyphMeter and files each one into the
 * GlyphTable cell picked by its density row and bias class. It then writes rows 0 to MaxRow as
 * lines into a TextPane and a ".dll" file. Each test uses a Bench whose table has MaxRow 50,
 * densities running backwards and every cell holding "zz", so anything Clear leaves behind would
 * show. Tests that measure skip without a font. The save tests check the ".dll" suffix, that lines
 * keep accumulating in the pane, and that a failed save leaves the pane and cells as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "art/text_pane.h"
#include "base/error.h"
#include "base/file_system.h"
#include "meter/table_builder.h"
#include "meter_support.h"
#include "table/glyph_table.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::MeterAt96;
using test::ReadFile;
using test::ScratchDir;
using test::Sj;
using test::WorkingDir;

// Bytes from first to last inclusive; Range(0xA6, 0xAF) is 10 bytes.
std::string Range(int first, int last) {
  std::string s;
  for (int b = first; b <= last; ++b) s.push_back(static_cast<char>(b));
  return s;
}

TEST(HalfWidthSet, HoldsTheListedBytesInOrder) {
  // Kana set: a space, 10 bytes, then 0xB1 to 0xDD (45 bytes), skipping 0xB0: 1 + 10 + 45 = 56.
  EXPECT_EQ(HalfWidthSet(1), " " + Range(0xA6, 0xAF) + Range(0xB1, 0xDD));
  EXPECT_EQ(HalfWidthSet(1).size(), 56u);
  const std::string signs = "?/.\";:\\=+-*&^%$#@!~";
  EXPECT_EQ(signs.size(), 19u);
  // Every kind other than 1 gives the same set: 1 + 26 + 26 + 19 + 10 = 82 bytes.
  for (const int kind : {0, 2, 3, -1})
    EXPECT_EQ(HalfWidthSet(kind),
              " " + Range('a', 'z') + Range('A', 'Z') + signs + Range('0', '9'));
  EXPECT_EQ(HalfWidthSet(2).size(), 82u);
  EXPECT_EQ(HalfWidthTableName(1), "Han_kana.txt");
  EXPECT_EQ(HalfWidthTableName(2), "Han_abcd.txt");
}

// A table with MaxRow 50 whose cells hold stale units, and the builder on it.
struct Bench {
  TextPane pane;
  GlyphTable table;
  // Null when no font is installed; the builder then binds to the unset meter, and every test that
  // measures skips.
  std::unique_ptr<GlyphMeter> meter = MeterAt96();
  GlyphMeter unset;  // stands in when no font is installed; such tests skip
  // Declared last because members are initialised in declaration order, so pane, table and the
  // meter it binds to already exist.
  TableBuilder builder{pane, table, meter ? *meter : unset};

  Bench() {
    table.MaxRow = 50;
    // All 101 rows get densities 100 − r, for example Densities[3] = 97, which shows whether Clear
    // rewrites them.
    for (int r = 0; r <= 100; ++r) {
      table.Densities[r] = 100 - r;
      for (Bytes& cell : table.Candidates[r]) cell = "zz";
    }
  }
  // Every unit in the table, cell by cell.
  Bytes AllUnits() const {
    // All cells concatenated row by row, so it shows every unit filed anywhere, including rows
    // above MaxRow.
    Bytes all;
    for (const auto& row : table.Candidates)
      for (const Bytes& cell : row) all += cell;
    return all;
  }
};

int Occurrences(const Bytes& haystack, const Bytes& unit) {
  int n = 0;
  // Only matches starting at even offsets count, so a unit formed across two neighbouring units is
  // not mistaken for one.
  for (size_t i = 0; i + 1 < haystack.size(); i += 2) n += haystack.compare(i, 2, unit) == 0;
  return n;
}

TEST(TableBuilder, ClearEmptiesCellsAndPaneOnly) {
  Bench b;
  if (!b.meter) GTEST_SKIP() << "no measuring font is installed";
  b.pane.Add("line");
  b.builder.Clear();
  EXPECT_EQ(b.pane.Count(), 0);
  EXPECT_EQ(b.AllUnits(), "");
  EXPECT_EQ(b.table.MaxRow, 50);
  // Clear keeps MaxRow and the density column.
  EXPECT_EQ(b.table.Densities[3], 97);
}

TEST(TableBuilder, ClassifyFilesEachWholeUnitByItsMeasurement) {
  Bench b;
  if (!b.meter) GTEST_SKIP() << "no measuring font is installed";
  b.builder.Clear();
  const Bytes kan = Sj("漢"), ji = Sj("字");
  // The return value counts the units skipped for holding a comma, none here. The 4 bytes are 漢
  // and 字.
  EXPECT_EQ(b.builder.Classify(kan + ji + "a"), 0);  // the odd last byte is not a unit
  EXPECT_EQ(b.AllUnits().size(), 4u);
  const int32_t d = b.meter->GlyphDensity(kan);
  // 漢 lands once, in its density row and in the class measured with the table's MaxRow of 50.
  EXPECT_EQ(Occurrences(b.table.Candidates[d][b.meter->GlyphBias(kan, 50)], kan), 1);
  EXPECT_EQ(Occurrences(b.AllUnits(), ji), 1);

  // A second time appends again, without emptying the cells.
  b.builder.Classify(kan + ji + "a");
  EXPECT_EQ(Occurrences(b.AllUnits(), kan), 2);
  EXPECT_EQ(Occurrences(b.AllUnits(), ji), 2);
  EXPECT_EQ(b.AllUnits().size(), 8u);
}

// Units are fixed two-byte windows from the start of the text, not characters.
TEST(TableBuilder, ClassifyKeepsStraddlingUnitsAndSkipsCommas) {
  Bench b;
  if (!b.meter) GTEST_SKIP() << "no measuring font is installed";
  b.builder.Clear();
  // "a漢字": the units are a + lead of 漢, trail of 漢 + lead of 字, and the
  // last byte alone is none.
  const Bytes text = "a" + Sj("漢字");
  EXPECT_EQ(b.builder.Classify(text), 0);
  EXPECT_EQ(Occurrences(b.AllUnits(), text.substr(0, 2)), 1);
  EXPECT_EQ(Occurrences(b.AllUnits(), text.substr(2, 2)), 1);
  EXPECT_EQ(b.AllUnits().size(), 4u);

  b.builder.Clear();
  // The units are "a,", 漢, ",b" and 字; the two holding a comma are skipped, hence 2.
  EXPECT_EQ(b.builder.Classify("a," + Sj("漢") + ",b" + Sj("字")), 2);
  EXPECT_EQ(Occurrences(b.AllUnits(), Sj("漢")), 1);
  EXPECT_EQ(Occurrences(b.AllUnits(), Sj("字")), 1);
  EXPECT_EQ(b.AllUnits().find(','), std::string::npos);
  EXPECT_EQ(b.AllUnits().size(), 4u);
}

// Splits on CRLF and expects the text to end with one.
std::vector<Bytes> Lines(const std::string& text) {
  std::vector<Bytes> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the last line has no line break";
  return lines;
}

// Returns the base name and writes that name plus ".dll" in the current directory. Its 51 lines
// also go into the pane.
TEST(TableBuilder, KatakanaBuildWritesRowsZeroToFifty) {
  Bench b;
  if (!b.meter) GTEST_SKIP() << "no measuring font is installed";
  WorkingDir dir;
  EXPECT_EQ(b.builder.BuildHalfWidthTable(1), "Han_kana.txt");
  const std::vector<Bytes> lines = Lines(ReadFile(dir / "Han_kana.txt.dll"));
  ASSERT_EQ(lines.size(), 51u);
  for (int r = 0; r <= 50; ++r) {
    EXPECT_EQ(lines[r].substr(0, lines[r].find(',')), std::to_string(r));
    EXPECT_EQ(std::count(lines[r].begin(), lines[r].end(), ','), 9);
  }
  // The first pair measured is two spaces: row 0, class 0.
  EXPECT_EQ(lines[0].substr(0, 4), "0,  ");
  // All 3,136 pairs are filed; the ones denser than 50 are not written.
  EXPECT_EQ(b.AllUnits().size(), 2u * 56 * 56);
  EXPECT_EQ(b.pane.Count(), 51);
  EXPECT_FALSE(FileExists("Han_abcd.txt.dll"));
}

// Save adds ".dll" to the name. The second save leaves the file holding the first content twice
// and the pane 102 lines, so pane lines accumulate across saves.
TEST(TableBuilder, SaveAppendsToThePane) {
  Bench b;
  if (!b.meter) GTEST_SKIP() << "no measuring font is installed";
  ScratchDir dir;
  b.builder.Clear();
  b.builder.Classify(Sj("漢字"));
  const Bytes name = NameFromOs(dir / "Edit7");
  b.builder.Save(name);
  const std::string first = ReadFile(dir / "Edit7.dll");
  EXPECT_EQ(Lines(first).size(), 51u);
  b.builder.Save(name);
  EXPECT_EQ(ReadFile(dir / "Edit7.dll"), first + first);
  EXPECT_EQ(b.pane.Count(), 102);
}

TEST(TableBuilder, FailedSaveKeepsPaneAndCells) {
  Bench b;
  if (!b.meter) GTEST_SKIP() << "no measuring font is installed";
  ScratchDir dir;
  b.builder.Clear();
  b.builder.Classify(Sj("漢"));
  const Bytes name = NameFromOs(dir / "missing/out");
  try {
    b.builder.Save(name);
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const Error& e) {
    // The error names the file with ".dll" added. The pane already holds the 51 lines, so lines
    // are added before the write fails.
    EXPECT_EQ(e.Message(), FileCreateError(name + ".dll").Message());
  }
  EXPECT_EQ(b.pane.Count(), 51);
  EXPECT_EQ(b.AllUnits(), Sj("漢"));
}

TEST(TableBuilder, OneRowTableStopsAtTheFirstUnit) {
  Bench b;
  if (!b.meter) GTEST_SKIP() << "no measuring font is installed";
  WorkingDir dir;
  // With MaxRow 0 the bias divides by zero, so Classify throws on its first unit before filing
  // anything. BuildHalfWidthTable then throws without creating its file.
  b.table.MaxRow = 0;
  b.builder.Clear();
  EXPECT_THROW(b.builder.Classify(Sj("漢字")), Error);
  EXPECT_EQ(b.AllUnits(), "");
  EXPECT_THROW(b.builder.BuildHalfWidthTable(2), Error);
  EXPECT_EQ(b.AllUnits(), "");
  EXPECT_FALSE(FileExists("Han_abcd.txt.dll"));
}

}  // namespace
}  // namespace mozaikan
