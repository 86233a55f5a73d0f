// The units' shapes kept between runs: a stored file is used only when it is
// exactly what the same font and units would draw, and anything else in the
// cache folder is passed over.
#include <gtest/gtest.h>
#include <utime.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "meter/measuring_font.h"
#include "meter/unit_shape_store.h"
#include "table/unit_shapes.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::ScratchDir;

constexpr int kN = UnitShapes::kPoints;

std::vector<float> Inks(size_t units) {
  std::vector<float> ink(units * kN);
  for (size_t i = 0; i < ink.size(); ++i) ink[i] = static_cast<float>(i % 17) / 16;
  return ink;
}

TEST(UnitShapeStore, ReadsBackOnlyAFileOfTheSameKeyAndUnits) {
  const std::vector<float> ink = Inks(3);
  const std::string good = StoredShapesBytes(42, ink);
  EXPECT_EQ(ParseStoredShapes(good, 42, 3), ink);

  auto withInk = [&](float v) {
    std::string bytes = good;
    std::memcpy(&bytes[bytes.size() - sizeof v], &v, sizeof v);
    return bytes;
  };
  std::string otherMagic = good;
  otherMagic[0] = 'X';
  struct Case {
    const char* what;
    std::string bytes;
    uint64_t key;
    size_t units;
  };
  const Case cases[] = {
      {"empty", "", 42, 3},
      {"cut short", good.substr(0, good.size() - 1), 42, 3},
      {"one byte more", good + "x", 42, 3},
      {"another kind of file", otherMagic, 42, 3},
      {"another key", good, 43, 3},
      {"the shapes of two units", StoredShapesBytes(42, Inks(2)), 42, 3},
      {"an ink below paper", withInk(-0.5f), 42, 3},
      {"an ink beyond full", withInk(1.5f), 42, 3},
      {"not a number", withInk(std::numeric_limits<float>::quiet_NaN()), 42, 3},
  };
  for (const Case& c : cases) EXPECT_FALSE(ParseStoredShapes(c.bytes, c.key, c.units)) << c.what;
}

TEST(UnitShapeStore, TheKeyChangesWithTheFontFileAndTheUnits) {
  const ScratchDir dir;
  test::WriteFile(dir / "font.ttf", "a font");
  const MeasuringFont font{"Gothic", dir / "font.ttf", 0};
  const std::vector<Bytes> units = {"AB", "CD"};
  const std::vector<int> rows = {0, 1};
  const std::optional<uint64_t> key = ShapeStoreKey(font, units, rows);
  ASSERT_TRUE(key);
  EXPECT_EQ(ShapeStoreKey(font, units, rows), key);
  EXPECT_NE(ShapeStoreKey(font, {"AB", "CE"}, rows), key);
  EXPECT_NE(ShapeStoreKey(font, units, {0, 2}), key);
  EXPECT_NE(ShapeStoreKey({"Gothic", dir / "font.ttf", 1}, units, rows), key);
  EXPECT_FALSE(ShapeStoreKey({"Gothic", dir / "none.ttf", 0}, units, rows));
  // The font file changed in place (a new version of the font).
  const utimbuf earlier = {1000000000, 1000000000};
  ASSERT_EQ(utime((dir / "font.ttf").c_str(), &earlier), 0);
  EXPECT_NE(ShapeStoreKey(font, units, rows), key);
}

TEST(UnitShapeStore, StoresInTheCacheFolderAndPassesOverWhatItCannotUse) {
  const ScratchDir dir;
  const char* before = std::getenv("XDG_CACHE_HOME");
  const std::string saved = before ? before : "";
  setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);

  const std::vector<float> ink = Inks(4);
  EXPECT_FALSE(LoadStoredShapes(7, 4));
  StoreShapes(7, ink);
  EXPECT_EQ(LoadStoredShapes(7, 4), ink);
  EXPECT_FALSE(LoadStoredShapes(8, 4));
  EXPECT_FALSE(LoadStoredShapes(7, 5));
  // A damaged file is not used, and storing again replaces it.
  const std::string file = dir / "cache/mozaikan/unit-shapes-0000000000000007.bin";
  test::WriteFile(file, std::string(test::ReadFile(file).size(), '\xFF'));
  EXPECT_FALSE(LoadStoredShapes(7, 4));
  StoreShapes(7, ink);
  EXPECT_EQ(LoadStoredShapes(7, 4), ink);
  // A cache folder that cannot be made costs nothing but the drawing.
  test::WriteFile(dir / "file", "");
  setenv("XDG_CACHE_HOME", (dir / "file").c_str(), 1);
  StoreShapes(7, ink);
  EXPECT_FALSE(LoadStoredShapes(7, 4));

  if (before)
    setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace mozaikan
