// The default glyph table data/MSG.dll as committed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "art/text_pane.h"
#include "base/file_system.h"
#include "meter/default_table.h"
#include "meter/glyph_meter.h"
#include "meter/measuring_font.h"
#include "table/table_file.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::Sj;

// The committed table inside the source tree, read directly rather than copied.
const std::string kTableFile = std::string(MOZAIKAN_SOURCE_DIR) + "/data/MSG.dll";

// 524 + 6355 = 6879 units. The comparator orders units by their two bytes read as a big-endian
// number; for example, 0x889F becomes 136 × 256 + 159 = 34975. The bytes are cast to unsigned char
// so that lead bytes of 0x80 and above do not turn negative.
TEST(DefaultTable, CharacterSetIsJisX0208) {
  const std::vector<Bytes> units = DefaultTableCharacters();
  // 524 symbols, digits, letters and kana, and 6,355 kanji of levels 1 and 2.
  EXPECT_EQ(units.size(), 6879u);
  EXPECT_EQ(units.front(), Sj("　"));
  EXPECT_EQ(units.back(), Sj("熙"));  // 0xEAA4, the last of level 2
  EXPECT_TRUE(std::is_sorted(units.begin(), units.end(), [](const Bytes& a, const Bytes& b) {
    return static_cast<unsigned char>(a[0]) * 256 + static_cast<unsigned char>(a[1]) <
           static_cast<unsigned char>(b[0]) * 256 + static_cast<unsigned char>(b[1]);
  }));
  // The set is used only for the membership checks below.
  const std::set<Bytes> set(units.begin(), units.end());
  EXPECT_TRUE(set.count(Sj("亜")));               // 0x889F, first of level 1
  EXPECT_FALSE(set.count(Sj("①")));               // NEC special row
  EXPECT_FALSE(set.count(Bytes("\x88\x40", 2)));  // unassigned
  EXPECT_FALSE(set.count(Bytes("\xFA\x40", 2)));  // IBM extension
}

TEST(DefaultTable, CommittedFileIsAFullTable) {
  TextPane pane;
  GlyphTable table;
  // The committed file must load as 51 rows. Every cell must be non-empty, made of whole two-byte
  // units, at most kDefaultTableCellLimit units long, and contain only units from the character
  // set.
  LoadGlyphTableFile(pane, table, NameFromOs(kTableFile));
  ASSERT_EQ(table.MaxRow, 50);
  const std::vector<Bytes> units = DefaultTableCharacters();
  const std::set<Bytes> set(units.begin(), units.end());
  for (int r = 0; r <= 50; ++r) {
    EXPECT_EQ(table.Densities[r], r);
    for (int k = 0; k < kBiasClasses; ++k) {
      const Bytes& cell = table.Candidates[r][k];
      EXPECT_FALSE(cell.empty()) << "row " << r << " class " << k;
      EXPECT_EQ(cell.size() % 2, 0u) << "row " << r << " class " << k;
      EXPECT_LE(cell.size(), 2u * kDefaultTableCellLimit) << "row " << r << " class " << k;
      // Stepping by two keeps each check on a unit boundary, so a unit straddling two others is
      // never tested.
      for (size_t i = 0; i + 1 < cell.size(); i += 2)
        EXPECT_TRUE(set.count(cell.substr(i, 2)))
            << "row " << r << " class " << k << " unit " << i / 2;
    }
  }
  EXPECT_NE(table.Candidates[0][0].find(Sj("　")), std::string::npos);
  // Exactly nine commas a line: no unit holds a comma.
  const std::string text = test::ReadFile(kTableFile);
  // 51 lines × 9 commas = 459; any extra comma would mean a unit holding one. Writing the loaded
  // table back out must reproduce the file byte for byte.
  EXPECT_EQ(std::count(text.begin(), text.end(), ','), 51 * 9);
  EXPECT_EQ(TableFileText(table), text);
}

// Runs only where the table's font family is installed. It rebuilds at kDefaultTableDpi and
// expects every one of the 6879 units measured, with output identical to the committed file.
TEST(DefaultTable, RegeneratesTheCommittedFile) {
  const auto font = FindFontFamily(kDefaultTableFamily);
  if (!font) GTEST_SKIP() << kDefaultTableFamily << " is not installed";
  GlyphMeter meter;
  meter.SetUp(*font, kDefaultTableDpi);
  DefaultTableReport report;
  const GlyphTable table = BuildDefaultTable(meter, &report);
  EXPECT_EQ(report.measured, 6879);
  EXPECT_EQ(TableFileText(table), test::ReadFile(kTableFile))
      << "data/MSG.dll is out of date: cmake --build <dir> --target default_table";
}

}  // namespace
}  // namespace mozaikan
