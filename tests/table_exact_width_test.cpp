// Units of exact width: which units a terminal draws exactly two columns
// wide, the table that keeps only those, and UTF-8 art whose every row is
// as wide as its units by both methods.
#include <gtest/gtest.h>
#include <locale.h>

#include <cwchar>
#include <string>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "table/exact_width.h"
#include "table/table_file.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::CliRun;
using test::Sj;

TEST(ExactWidth, UnitsOfExactWidth) {
  for (const char* wide : {"あ", "漢", "＊", "ア", "　", "￥", "〇", "ｱｲ", "AB", "a ", "ﾟ!"})
    EXPECT_TRUE(IsExactWidthUnit(Sj(wide))) << wide;
  for (const char* ambiguous : {"○", "─", "α", "Я", "×", "‘", "∩", "◆", "※", "§"})
    EXPECT_FALSE(IsExactWidthUnit(Sj(ambiguous))) << ambiguous;
  EXPECT_FALSE(IsExactWidthUnit("\x81"));      // half a unit
  EXPECT_FALSE(IsExactWidthUnit("\x81\x7F"));  // not a character
  EXPECT_FALSE(IsExactWidthUnit("A\n"));       // a control byte
}

// Each cell keeps its units of exact width; one left without takes those of
// the same class in the nearest row.
TEST(ExactWidth, TableKeepsUnitsOfExactWidth) {
  GlyphTable table;
  table.MaxRow = 3;
  table.ReplaceCell(0, 0, Sj("○あ─い"));
  table.ReplaceCell(1, 0, Sj("○─"));
  table.ReplaceCell(2, 0, Sj("×"));
  table.ReplaceCell(3, 0, Sj("う"));
  table.ReplaceCell(2, 4, Sj("α"));
  const GlyphTable exact = ExactWidthTable(table);
  EXPECT_EQ(exact.Candidates[0][0], Sj("あい"));
  EXPECT_EQ(exact.Candidates[1][0], Sj("あい"));  // the row above on a tie
  EXPECT_EQ(exact.Candidates[2][0], Sj("う"));
  EXPECT_EQ(exact.Candidates[2][4], Bytes());  // no row has one: left empty
  EXPECT_EQ(exact.Candidates[0][1], Bytes());  // empty cells stay empty
}

TEST(ExactWidth, DefaultTableKeepsMostUnits) {
  TextPane pane;
  GlyphTable table;
  LoadGlyphTableFile(pane, table, MOZAIKAN_SOURCE_DIR "/data/MSG.dll");
  const GlyphTable exact = ExactWidthTable(table);
  for (int row = 0; row <= exact.MaxRow; ++row)
    for (int k = 0; k < kBiasClasses; ++k) {
      const Bytes& cell = exact.Candidates[row][k];
      EXPECT_FALSE(cell.empty() && !table.Candidates[row][k].empty()) << row << " " << k;
      for (size_t at = 0; at + 2 <= cell.size(); at += 2)
        EXPECT_TRUE(IsExactWidthUnit(cell.substr(at, 2)));
    }
}

// The columns a terminal under a UTF-8 locale gives each line of the text.
std::vector<std::pair<int, int>> RowWidths(const std::string& utf8) {
  const locale_t utf8Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  const locale_t old = uselocale(utf8Locale);
  std::vector<std::pair<int, int>> widths;  // columns, characters
  for (size_t at = 0; at < utf8.size();) {
    const size_t end = std::min(utf8.find("\r\n", at), utf8.size());
    const std::string line = utf8.substr(at, end - at);
    std::wstring wide(line.size() + 1, L'\0');
    const size_t n = mbstowcs(wide.data(), line.c_str(), wide.size());
    widths.emplace_back(wcswidth(wide.c_str(), n), static_cast<int>(n));
    at = end + 2;
  }
  uselocale(old);
  freelocale(utf8Locale);
  return widths;
}

// A photograph whose sky both methods drew with ambiguous units before.
TEST(ExactWidth, EveryRowOfUtf8ArtIsAsWideAsItsUnits) {
  const test::ScratchDir dir;
  test::WriteFile(dir / "MSG.dll", test::ReadFile(MOZAIKAN_SOURCE_DIR "/data/MSG.dll"));
  for (const char* method : {"tone", "shape"}) {
    const std::string args = std::string("convert '" MOZAIKAN_SOURCE_DIR
                                         "/data/samples/sunset.jpg' -w 160 --seed 4 --method ") +
                             method + " -o -";
    const CliRun exact = test::RunCli(dir.Path(), args, "", "LC_ALL=C.UTF-8");
    ASSERT_EQ(exact.status, 0) << exact.err;
    for (const auto& [columns, characters] : RowWidths(exact.out))
      EXPECT_EQ(columns, 2 * characters) << method;
    // The whole table, as terminals that draw ambiguous characters wide take it.
    const CliRun whole = test::RunCli(dir.Path(), args + " --ambiguous wide", "", "LC_ALL=C.UTF-8");
    int shorter = 0;
    for (const auto& [columns, characters] : RowWidths(whole.out))
      shorter += columns < 2 * characters;
    EXPECT_GT(shorter, 0) << method << ": the picture takes ambiguous units";
    EXPECT_EQ(whole.out, Utf8FromCp932(test::RunCli(dir.Path(), args, "", "LC_ALL=C").out));
  }
}

}  // namespace
}  // namespace mozaikan
