// Converting a JPEG row by row as it is decoded (the command line's way)
// gives the very art of converting the whole decoded picture (the window's
// way), in every mode, for every kind of JPEG.
#include <gtest/gtest.h>

#include <random>

#include "base/text_pane.h"
#include "convert/source_picture.h"
#include "convert/work_command.h"
#include "convert_fixtures.h"
#include "test_support.h"

namespace mozaikan {
namespace {

TEST(StreamingConversion, EqualsConvertingTheWholePicture) {
  test::ScratchDir dir;
  // Odd sizes, so that the modes leave columns and rows unused.
  test::Picture picture = test::Picture::Filled(53, 37, 0);
  std::mt19937 rng(5);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      picture.Set(x, y, (x * 255 / picture.width) << 16 | (y * 7 % 256) << 8 | (rng() & 0xFF));
  GlyphTable table = test::LetterTable(50);
  table.Candidates[20][0] = "xxyyzz";  // a cell that draws from the generator
  for (const auto kind : {test::JpegKind::Colour, test::JpegKind::Grey, test::JpegKind::Cmyk}) {
    const std::string name = dir / "pic.jpg";
    test::WriteFile(name, test::Jpeg(picture, kind));
    for (const int32_t block : {1, 2, 3, 8, 60, 0}) {
      SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", block " << block);
      TextPane whole, streamed;
      GlyphRandom a(11), b(11);
      SourcePicture shown;
      ConvertAndSign(name, block, table, a, whole, shown);
      ConvertAndSign(name, block, table, b, streamed);
      EXPECT_EQ(streamed.Text(), whole.Text());
    }
  }
}

}  // namespace
}  // namespace mozaikan
