// Converting a JPEG row by row as it is decoded (the command line's way)
// gives the very art of converting the whole decoded picture (the window's
// way), in every mode, for every kind of JPEG.
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "art/text_pane.h"
#include "base/error.h"
#include "convert_fixtures.h"
#include "named_art.h"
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
      for (const bool decodeAhead : {false, true}) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", block " << block
                                        << ", decoded ahead " << decodeAhead);
        TextPane whole, streamed;
        GlyphRandom a(11), b(11);
        const ArtRequest request = test::RequestOf(table, block);
        test::ArtOfLoaded(name, request, a, whole);
        test::ArtOfStreamed(name, request, b, streamed, decodeAhead);
        EXPECT_EQ(streamed.Text(), whole.Text());
      }
    }
  }
}

// A conversion that fails while the rows are still being decoded ahead stops
// the decoding thread and reports the conversion's error, as without it.
TEST(StreamingConversion, ErrorsWhileDecodingAhead) {
  test::ScratchDir dir;
  test::Picture picture = test::Picture::Filled(64, 900, 0x406080);
  const std::string tall = dir / "tall.jpg", cut = dir / "cut.jpg", bad = dir / "bad.jpg";
  const std::string jpeg = test::Jpeg(picture, test::JpegKind::Colour);
  test::WriteFile(tall, jpeg);
  test::WriteFile(cut, jpeg.substr(0, jpeg.size() / 3));
  test::WriteFile(bad, "not a JPEG");
  GlyphTable oneRow = test::LetterTable(0);  // the classifier divides by zero
  GlyphTable table = test::LetterTable(10);
  auto messageOf = [](const std::string& name, int32_t block, const GlyphTable& t, bool ahead) {
    TextPane pane;
    GlyphRandom random(3);
    try {
      test::ArtOfStreamed(name, test::RequestOf(t, block), random, pane, ahead);
    } catch (const Error& e) {
      return e.Utf8();
    }
    return pane.Text();
  };
  for (const auto& [name, block, t] : {std::tuple{tall, 2, &oneRow}, std::tuple{tall, 8, &oneRow},
                                       std::tuple{bad, 1, &table}, std::tuple{cut, 1, &table}}) {
    SCOPED_TRACE(name + ", block " + std::to_string(block));
    const std::string alone = messageOf(name, block, *t, false);
    EXPECT_FALSE(alone.empty());
    EXPECT_EQ(messageOf(name, block, *t, true), alone);
  }
}

}  // namespace
}  // namespace mozaikan
