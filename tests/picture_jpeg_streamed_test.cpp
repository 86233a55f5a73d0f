// A JPEG file decoded as it is read, a piece at a time, gives the rows of the
// same file decoded whole from memory, whatever the pieces; a failed read is
// raised as it is; a file named is read that way past its start, and turned
// upright by an Exif segment even when that lies beyond the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/error.h"
#include "picture/jpeg_decoder.h"
#include "picture/jpeg_file_rows.h"
#include "picture/upright_jpeg_rows.h"
#include "picture_format_fixtures.h"
#include "test_support.h"
#include "tests/support/picture_files.h"

namespace mozaikan {
namespace {

test::Picture Noise(int width, int height) {
  test::Picture picture = test::Picture::Filled(width, height, 0);
  std::mt19937 rng(9);
  for (uint32_t& p : picture.pixels) p = rng() & 0xFFFFFF;
  return picture;
}

// Every row, or the error's message.
std::string RowsOf(PixelRows& rows) {
  std::string out = std::to_string(rows.Width()) + "x" + std::to_string(rows.Height()) + ":";
  for (int y = 0; y < rows.Height(); ++y)
    out.append(reinterpret_cast<const char*>(rows.Row(y)), 3 * static_cast<size_t>(rows.Width()));
  return out;
}
template <typename Make>
std::string RowsOrError(Make make) {
  try {
    auto rows = make();
    return RowsOf(*rows);
  } catch (const Error& e) {
    return "error: " + e.Utf8();
  }
}

// Hands out the data after its start in pieces of at most piece bytes.
JpegRows::MoreBytes InPieces(std::string_view data, size_t piece) {
  return [data, piece, at = size_t{0}](char* buffer, size_t n) mutable {
    const size_t got = std::min({n, piece, data.size() - at});
    std::copy_n(data.data() + at, got, buffer);
    at += got;
    return got;
  };
}

TEST(JpegStreamed, GivesTheRowsOfTheWholeFileWhateverThePieces) {
  const test::Picture picture = Noise(45, 29);
  const std::string colour = test::Jpeg(picture, test::JpegKind::Colour);
  const std::string cases[] = {
      colour,
      test::Jpeg(picture, test::JpegKind::Colour, {true, true, 80}),  // progressive
      test::Jpeg(picture, test::JpegKind::Grey),
      test::Jpeg(picture, test::JpegKind::Cmyk),
      test::Jpeg(picture, test::JpegKind::AdobeCmyk),
      colour.substr(0, colour.size() * 2 / 3),  // ends early: the rest filled in
      colour.substr(0, 300),                    // ends in the tables
      "not a JPEG at all",
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string& file = cases[i];
    const std::string whole = RowsOrError([&] { return std::make_unique<JpegRows>(file); });
    for (const auto& [start, piece] : {std::pair<size_t, size_t>{0, 1}, {10, 7}, {200, 4096}}) {
      SCOPED_TRACE(testing::Message()
                   << "case " << i << ", start " << start << ", pieces " << piece);
      const std::string_view bytes(file);
      const size_t first = std::min(start, bytes.size());
      EXPECT_EQ(RowsOrError([&] {
                  return std::make_unique<JpegRows>(bytes.substr(0, first),
                                                    InPieces(bytes.substr(first), piece));
                }),
                whole);
    }
  }
}

TEST(JpegStreamed, AFailedReadIsRaisedAsItIs) {
  const std::string file = test::Jpeg(Noise(64, 64), test::JpegKind::Colour);
  for (const size_t failAt : {size_t{0}, file.size() / 2}) {
    SCOPED_TRACE(failAt);
    size_t at = 0;
    auto more = [&](char* buffer, size_t n) -> size_t {
      if (at >= failAt) throw Error::FromUtf8("読めません");
      const size_t got = std::min({n, failAt - at, size_t{512}});
      std::copy_n(file.data() + at, got, buffer);
      at += got;
      return got;
    };
    EXPECT_EQ(RowsOrError([&] { return std::make_unique<JpegRows>(std::string_view(), more); }),
              "error: 読めません");
  }
}

// Pictures larger than the start a named file is first read by.
TEST(JpegStreamed, ANamedFileGivesTheRowsOfItsBytes) {
  test::ScratchDir dir;
  const std::string jpeg = test::Jpeg(Noise(400, 300), test::JpegKind::Colour);
  ASSERT_GT(jpeg.size(), 200u * 1024) << "the picture must be larger than the start read first";
  // Exif at the front, and behind segments that take the start and more.
  const std::string exif = test::ExifTiff(6);
  std::string padding;
  for (int i = 0; i < 3; ++i)
    padding += std::string("\xFF\xE2\xFF\xF0", 4) + std::string(0xFFF0 - 2, 'p');
  const std::string exifFar = "\xFF\xD8" + padding + test::WithJpegExif(jpeg, exif).substr(2);
  ASSERT_GT(exifFar.find("Exif"), 128u * 1024);
  struct Case {
    std::string what, bytes;
    int orientation;
  };
  for (const Case& c :
       {Case{"plain", jpeg, 1}, Case{"cut", jpeg.substr(0, jpeg.size() - 9000), 1},
        Case{"Exif first", test::WithJpegExif(jpeg, exif), 6}, Case{"Exif far", exifFar, 6}}) {
    SCOPED_TRACE(c.what);
    const std::string name = dir / "big.jpg";
    test::WriteFile(name, c.bytes);
    const std::string expected = RowsOrError([&]() -> std::unique_ptr<PixelRows> {
      if (c.orientation == 1) return std::make_unique<JpegRows>(c.bytes);
      return std::make_unique<UprightJpegRows>(c.bytes, c.orientation);
    });
    for (const bool ahead : {false, true})
      EXPECT_EQ(RowsOrError([&] { return std::make_unique<JpegFileRows>(name, ahead); }), expected);
  }
}

}  // namespace
}  // namespace mozaikan
