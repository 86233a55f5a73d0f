// mozaikan-cli measure and build-table, run as a user runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/text_pane.h"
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
using test::WriteFile;

using CliResult = test::CliRun;

// Quotes each argument with test::ShellQuote and prefixes a space, so texts holding spaces and the
// empty string reach the program as separate arguments. The command runs in the scratch directory,
// so relative names such as MSG.dll resolve there.
CliResult RunCli(const ScratchDir& dir, const std::vector<std::string>& args) {
  std::string quoted;
  for (const std::string& a : args) quoted += " " + test::ShellQuote(a);
  return test::RunCli(dir.Path(), quoted);
}

// A small table of the given number of rows, as the file "MSG.dll".
void WriteTable(const ScratchDir& dir, int rows, const std::string& name = "MSG.dll") {
  // Each line is the row number followed by nine commas, giving ten fields with the cells left
  // empty. For example, rows = 2 gives "0,,,,,,,,,\r\n1,,,,,,,,,\r\n".
  std::string text;
  for (int r = 0; r < rows; ++r) text += std::to_string(r) + ",,,,,,,,,\r\n";
  WriteFile(dir / name, text);
}

// 51 rows make the default MSG.dll a table with MaxRow 50, the value the expected bias is computed
// with. Expectations come from the in-process meter, so the command must measure with the same
// font and dpi to match.
TEST(MeasureCommand, PrintsDensityAndClassOfEachText) {
  auto meter = MeterAt96();
  MOZAIKAN_REQUIRE_METER(meter);
  ScratchDir dir;
  WriteTable(dir, 51);
  // The texts include two half-width spaces and an empty string; the output keeps them, as the
  // check for "  \t0\t0" below shows.
  const CliResult r = RunCli(dir, {"measure", "問", "  ", "ｱｲ", ""});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string expected = "文字\t濃度\t偏り\n";
  // Builds one tab-separated line per text, in argument order, after the header: text, density,
  // then bias class for MaxRow 50.
  for (const char* text : {"問", "  ", "ｱｲ", ""}) {
    const Bytes s = Sj(text);
    expected += std::string(text) + "\t" + std::to_string(meter->GlyphDensity(s)) + "\t" +
                std::to_string(meter->GlyphBias(s, 50)) + "\n";
  }
  EXPECT_EQ(r.out, expected);
  EXPECT_NE(r.out.find("  \t0\t0\n"), std::string::npos);

  // MaxRow comes from the table: a 3-row table has MaxRow 2.
  WriteTable(dir, 3, "small.dll");
  // --no-header drops the header line, and --table switches to the 3-row file, so the bias is
  // computed with MaxRow 2.
  const CliResult small = RunCli(dir, {"measure", "--no-header", "--table", "small.dll", "漢"});
  ASSERT_EQ(small.status, 0) << small.err;
  EXPECT_EQ(small.out, "漢\t" + std::to_string(meter->GlyphDensity(Sj("漢"))) + "\t" +
                           std::to_string(meter->GlyphBias(Sj("漢"), 2)) + "\n");
}

// Usage mistakes exit with 2 before any table is looked for. A missing default table exits with 1,
// names MSG.dll, hints at --table, and prints nothing on standard output.
TEST(MeasureCommand, Errors) {
  ScratchDir dir;
  EXPECT_EQ(RunCli(dir, {"measure"}).status, 2);
  EXPECT_EQ(RunCli(dir, {"measure", "--bogus", "問"}).status, 2);
  EXPECT_EQ(RunCli(dir, {"measure", "問", "--table"}).status, 2);
  const CliResult missing = RunCli(dir, {"measure", "問"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.Message().rfind("グリフ表 MSG.dll が見つかりません（", 0), 0u) << missing.err;
  EXPECT_NE(missing.Message().find("--table FILE で指定できます"), std::string::npos);
  EXPECT_EQ(missing.out, "");

  // The one-row case fails inside the bias classification, which runs only with a measuring font.
  // With MaxRow 0 it reports the division-by-zero message.
  if (!MeterAt96()) return;
  WriteTable(dir, 1);
  const CliResult oneRow = RunCli(dir, {"measure", "問"});
  EXPECT_EQ(oneRow.status, 1);
  EXPECT_EQ(oneRow.Message(), "0 による浮動小数点数除算");
}

// Each flag is compared byte for byte with TableBuilder run in-process on a fresh table with
// MaxRow 50. Kind 1 is the half-width kana set and kind 2 the letters, signs and digits.
TEST(BuildTableCommand, HalfWidthSetsMatchTheBuilder) {
  auto meter = MeterAt96();
  MOZAIKAN_REQUIRE_METER(meter);
  ScratchDir dir;
  WriteTable(dir, 51);
  for (const auto& [flag, kind] : {std::pair{"--kana", 1}, {"--abcd", 2}}) {
    const CliResult r = RunCli(dir, {"build-table", flag, "--output", "out.tbl"});
    ASSERT_EQ(r.status, 0) << r.err;
    TextPane pane;
    GlyphTable table;
    table.MaxRow = 50;
    TableBuilder builder(pane, table, *meter);
    // FileHalfWidthPairs files the pairs of the chosen set into the table; SaveAs then writes the
    // result under exactly the given name.
    builder.FileHalfWidthPairs(kind);
    builder.SaveAs(NameFromOs(dir / "expected"));
    EXPECT_EQ(ReadFile(dir / "out.tbl"), ReadFile(dir / "expected")) << flag;
  }
  // Exactly the name given: nothing is appended to it.
  EXPECT_FALSE(FileExists(NameFromOs(dir / "out.tbl.dll")));
  // The name BuildHalfWidthTable would use for kana, plus ".dll", is not created either.
  EXPECT_FALSE(FileExists(NameFromOs(dir / "Han_kana.txt.dll")));
}

TEST(BuildTableCommand, TextFileUnitsLineByLine) {
  auto meter = MeterAt96();
  MOZAIKAN_REQUIRE_METER(meter);
  ScratchDir dir;
  WriteTable(dir, 51);
  // Each line has its own units: the odd last byte of a line is not one, and
  // units holding a comma are skipped.
  WriteFile(dir / "kanji.txt", Sj("漢字a\r\n問,x\n鬱"));
  const CliResult r = RunCli(dir, {"build-table", "--text", "kanji.txt", "--output", "t.dll"});
  ASSERT_EQ(r.status, 0) << r.err;
  GlyphTable table;
  // The written file is read back through a TextPane and parsed as a table, the same way a table
  // file is loaded.
  table.LoadFromLines([&] {
    TextPane p;
    p.Load(NameFromOs(dir / "t.dll"));
    return p;
  }());
  ASSERT_EQ(table.MaxRow, 50);
  Bytes all;
  for (int row = 0; row <= 50; ++row) {
    // Every built row's density equals its row number, whatever the source text.
    EXPECT_EQ(table.Densities[row], row);
    for (const Bytes& cell : table.Candidates[row]) all += cell;
  }
  Bytes expected = Sj("漢字問鬱");
  // Sorting the bytes of both sides compares what was filed without depending on which cells the
  // units landed in.
  std::sort(all.begin(), all.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(all, expected);
  const int32_t d = meter->GlyphDensity(Sj("問"));
  // 問 is found alone in the cell at its measured density row and bias class.
  EXPECT_EQ(table.Candidates[d][meter->GlyphBias(Sj("問"), 50)], Sj("問"));
}

TEST(BuildTableCommand, Errors) {
  ScratchDir dir;
  WriteTable(dir, 51);
  // Each list is a usage error: no set, two sets, a set together with --text, no --output,
  // --output without a value, and a stray argument. Each gets status 2 and the usage text, and
  // none of them creates "o".
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"build-table", "--output", "o"},
           {"build-table", "--kana", "--abcd", "--output", "o"},
           {"build-table", "--kana", "--text", "x.txt", "--output", "o"},
           {"build-table", "--kana"},
           {"build-table", "--kana", "--output"},
           {"build-table", "--kana", "--output", "o", "extra"},
       }) {
    const CliResult r = RunCli(dir, args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_NE(r.err.find("使い方:"), std::string::npos);
  }
  EXPECT_FALSE(FileExists(NameFromOs(dir / "o")));

  const CliResult noText = RunCli(dir, {"build-table", "--text", "none.txt", "--output", "o"});
  EXPECT_EQ(noText.status, 1);
  EXPECT_EQ(noText.Message(), "none.txt: ファイルがありません");
  // When a --table file is missing, the message carries the option as its prefix.
  const CliResult noTable =
      RunCli(dir, {"build-table", "--kana", "--table", "no.dll", "--output", "o"});
  EXPECT_EQ(noTable.status, 1);
  EXPECT_EQ(noTable.Message(), "--table no.dll: ファイルがありません");

  // The remaining cases need a real meter.
  if (!MeterAt96()) return;
  const CliResult noFolder = RunCli(dir, {"build-table", "--kana", "--output", "nowhere/o"});
  EXPECT_EQ(noFolder.status, 1);
  EXPECT_EQ(noFolder.Message(),
            "ファイル nowhere/o を作成できません（フォルダ nowhere がありません）");
  // A one-row table fails at the first unit and leaves the old output whole.
  WriteTable(dir, 1, "one.dll");
  WriteFile(dir / "o", "old");
  const CliResult oneRow =
      RunCli(dir, {"build-table", "--abcd", "--table", "one.dll", "--output", "o"});
  EXPECT_EQ(oneRow.status, 1);
  EXPECT_EQ(oneRow.Message(), "不正な浮動小数点数演算命令");
  EXPECT_EQ(ReadFile(dir / "o"), "old");
}

}  // namespace
}  // namespace mozaikan
