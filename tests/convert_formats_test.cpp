// PNG, GIF, TIFF and WebP pictures, transparency, and Exif orientation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "art/text_pane.h"
#include "base/error.h"
#include "convert_fixtures.h"
#include "named_art.h"
#include "picture/exif_orientation.h"
#include "picture/jpeg_decoder.h"
#include "picture/jpeg_picture.h"
#include "picture_format_fixtures.h"
#include "table/glyph_random.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::Encoded;
using test::ErrorOf;
using test::ExifTiff;
using test::WorkingDir;
using test::WriteFile;

// Each test writes its files under dir_ and then loads them by bare name, so the tests rely on
// dir_ being the directory where those names resolve.
class PictureFormats : public ::testing::Test {
 protected:
  // Asserting on empty data makes a case whose encoder produced nothing fail here, by name, rather
  // than as an art mismatch later; the empty file of the damaged-file test goes through WriteFile
  // directly for this reason.
  void Write(const std::string& name, const std::string& data) {
    ASSERT_FALSE(data.empty()) << name;
    WriteFile(dir_ / name, data);
  }
  // The signed art of a picture file, block size n, a fixed seed.
  static std::string ArtOf(const std::string& name, int n) {
    TextPane pane;
    GlyphRandom random;
    // A fixed seed makes two conversions of equal pixels give equal text, and the letter table
    // makes that text name every cell's row and class.
    random.Seed(7);
    test::ArtOfStreamed(name, test::RequestOf(test::LetterTable(50), n), random, pane);
    return pane.Text();
  }

  // Owned for the fixture's lifetime, so every test starts from its own directory.
  WorkingDir dir_;
};

// 24 x 18 pixels in 2 x 2 cells of 108 colours; grey keeps only their green.
QImage Colours(bool grey = false) {
  // Each 2 x 2 cell takes its colour from its cell column cx (0 to 11) and cell row cy (0 to 8),
  // which gives 12 x 9 = 108 cells; for example cx 11, cy 8 gives green (224 + 55) % 256 = 23.
  QImage image(24, 18, QImage::Format_RGB888);
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 24; ++x) {
      const int cx = x / 2, cy = y / 2;
      const int r = cx * 21, g = (cy * 28 + cx * 5) % 256, b = (cx * cy * 9) % 256;
      image.setPixel(x, y, grey ? qRgb(g, g, g) : qRgb(r, g, b));
    }
  return image;
}

test::Picture PictureOf(const QImage& image) {
  // The mask drops the alpha byte of each QRgb, so the test picture holds plain 24-bit RGB, as the
  // BMP writer receives it.
  test::Picture pic = test::Picture::Filled(image.width(), image.height(), 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) pic.Set(x, y, image.pixel(x, y) & 0xFFFFFF);
  return pic;
}

TEST_F(PictureFormats, SamePixelsGiveTheArtOfABmp) {
  const QImage colour = Colours(), grey = Colours(true);
  struct Case {
    const char* name;
    std::string data;
    // A reference rather than a copy, so the expected art at 133 can be chosen by comparing
    // addresses with grey.
    const QImage& pixels;
  };
  const Case cases[] = {
      {"rgb.png", Encoded(colour, "png"), colour},
      {"palette.png", Encoded(colour.convertToFormat(QImage::Format_Indexed8), "png"), colour},
      {"opaque-alpha.PNG", Encoded(colour.convertToFormat(QImage::Format_ARGB32), "png"), colour},
      {"deep.png", Encoded(colour.convertToFormat(QImage::Format_RGBX64), "png"), colour},
      {"grey.png", Encoded(grey.convertToFormat(QImage::Format_Grayscale8), "png"), grey},
      {"grey16.png", Encoded(grey.convertToFormat(QImage::Format_Grayscale16), "png"), grey},
      {"palette.gif", test::Gif(colour.convertToFormat(QImage::Format_Indexed8)), colour},
      {"rgb.tif", test::Tiff(colour, 1), colour},
      {"big-endian.tiff", test::Tiff(colour, 1, /*bigEndian=*/true), colour},
      {"deep.Tiff", Encoded(colour.convertToFormat(QImage::Format_RGBA64), "tiff"), colour},
      {"lossless.webp", Encoded(colour, "webp", 100), colour},
  };
  // Block sizes 1, 2 and 3 exercise the per-pixel, two-by-two and block conversions against the
  // same uncompressed BMP reference.
  for (const int n : {1, 2, 3}) {
    Write("same.bmp", test::Bmp(PictureOf(colour), test::BmpKind::Bits24));
    Write("same-grey.bmp", test::Bmp(PictureOf(grey), test::BmpKind::Bits24));
    const std::string colourArt = ArtOf("same.bmp", n), greyArt = ArtOf("same-grey.bmp", n);
    for (const Case& c : cases) {
      Write(c.name, c.data);
      // The lossless and indexed encodings must decode to exactly the BMP's pixels, or some cell's
      // row or class letter would differ.
      EXPECT_EQ(ArtOf(c.name, n), &c.pixels == &grey ? greyArt : colourArt) << c.name << " " << n;
    }
  }
}

TEST_F(PictureFormats, TransparencyIsLaidOnWhite) {
  // Clear black, half-covering red, solid blue.
  QImage argb(3, 1, QImage::Format_ARGB32);
  argb.setPixel(0, 0, qRgba(0, 0, 0, 0));
  argb.setPixel(1, 0, qRgba(255, 0, 0, 128));
  argb.setPixel(2, 0, qRgba(0, 0, 255, 255));
  QImage indexed(3, 1, QImage::Format_Indexed8);
  // Only palette entry 0 is transparent, so in the indexed cases red stays fully red and only
  // pixel 0 turns white.
  indexed.setColorTable({qRgba(0, 0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)});
  for (int x = 0; x < 3; ++x) indexed.setPixel(x, 0, static_cast<uint>(x));
  // Red at alpha 128 over white keeps red at 255 and lifts green and blue to 255 - 128 = 127,
  // which is 0x7F.
  const std::vector<uint32_t> half = {0xFFFFFF, 0xFF7F7F, 0x0000FF};
  const std::vector<uint32_t> whole = {0xFFFFFF, 0xFF0000, 0x0000FF};
  struct Case {
    const char* name;
    std::string data;
    const std::vector<uint32_t>& pixels;
  };
  const Case cases[] = {
      {"alpha.png", Encoded(argb, "png"), half},
      {"alpha16.png", Encoded(argb.convertToFormat(QImage::Format_RGBA64), "png"), half},
      {"palette.png", Encoded(indexed, "png"), whole},
      {"index0.gif", test::Gif(indexed, 0), whole},
      {"alpha.tif", Encoded(argb, "tiff"), half},
      {"alpha.webp", Encoded(argb, "webp", 100), half},
  };
  for (const Case& c : cases) {
    Write(c.name, c.data);
    // Transparency is checked on the loaded raster itself, and the mask ignores whatever alpha
    // byte it keeps.
    const SourcePicture picture = LoadSourcePicture(c.name);
    ASSERT_TRUE(picture.IsRaster) << c.name;
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(static_cast<uint32_t>(picture.Pixels.Image().pixel(x, 0)) & 0xFFFFFF, c.pixels[x])
          << c.name << " pixel " << x;
  }
}

// Six 8 x 8 blocks of clearly different colours, named by letters.
constexpr const char kLetters[] = "abcdef";
// Every channel is 0 or 255, so nearest-colour matching still names the right block after lossy
// JPEG coding.
const QRgb kBlockColours[] = {qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),
                              qRgb(255, 255, 0), qRgb(255, 0, 255), qRgb(0, 255, 255)};

// The stored picture: "abc" over "def".
QImage Letters() {
  // The picture is three 8-pixel blocks across and two down, with block (y / 8) * 3 + x / 8; pixel
  // (10, 9) falls in block 3 + 1 = 4, which is 'e'.
  QImage image(24, 16, QImage::Format_RGB888);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) image.setPixel(x, y, kBlockColours[(y / 8) * 3 + x / 8]);
  return image;
}

// The letters of a picture's blocks, rows joined by "/": the nearest block
// colour at each block's centre.
std::string LettersOf(const QImage& image) {
  std::string text;
  for (int by = 0; by < image.height() / 8; ++by) {
    if (by > 0) text += '/';
    for (int bx = 0; bx < image.width() / 8; ++bx) {
      // Sampling at offset 4, the block's centre, keeps clear of blurred block edges.
      const QRgb p = image.pixel(bx * 8 + 4, by * 8 + 4);
      // The largest squared distance, 3 x 255 x 255 = 195075, stays below the start value, so some
      // colour is always chosen.
      int best = 0, bestDistance = 1 << 30;
      for (int k = 0; k < 6; ++k) {
        const int dr = qRed(p) - qRed(kBlockColours[k]), dg = qGreen(p) - qGreen(kBlockColours[k]),
                  db = qBlue(p) - qBlue(kBlockColours[k]);
        if (dr * dr + dg * dg + db * db < bestDistance)
          best = k, bestDistance = dr * dr + dg * dg + db * db;
      }
      text += kLetters[best];
    }
  }
  return text;
}

// How "abc/def" stands upright for each Exif orientation.
const char* const kUpright[] = {nullptr,    "abc/def",  "cba/fed",  "fed/cba", "def/abc",
                                "ad/be/cf", "da/eb/fc", "fc/eb/da", "cf/be/ad"};

TEST_F(PictureFormats, ExifOrientationTurnsPicturesUpright) {
  const QImage stored = Letters();
  const std::string jpeg = test::Jpeg(PictureOf(stored), test::JpegKind::Colour);
  const std::string png = Encoded(stored, "png");
  // Each of the eight orientations is tried in JPEG, in PNG and in both TIFF byte orders, and in
  // JPEG with a big-endian Exif block.
  for (int o = 1; o <= 8; ++o) {
    const std::string tag = "o" + std::to_string(o);
    const std::string files[][2] = {
        {tag + ".jpg", test::WithJpegExif(jpeg, ExifTiff(o))},
        {tag + ".shown.jpg", test::WithJpegExif(jpeg, ExifTiff(o, /*bigEndian=*/true))},
        {tag + ".png", test::WithPngExif(png, ExifTiff(o))},
        {tag + ".tif", test::Tiff(stored, o)},
        {tag + ".tiff", test::Tiff(stored, o, /*bigEndian=*/true)},
    };
    for (const auto& [name, data] : files) {
      Write(name, data);
      const SourcePicture picture = LoadSourcePicture(name);
      EXPECT_EQ(LettersOf(picture.Display), kUpright[o]) << name;
      // The reported size must follow the turned picture, so orientations 5 to 8 report 16 x 24.
      EXPECT_EQ(QSize(picture.Width, picture.Height), picture.Display.size()) << name;
    }
    if (o == 1) {  // an upright tag changes nothing
      EXPECT_EQ(LoadSourcePicture(tag + ".jpg").Display, DecodeJpeg(jpeg));
    }
    // The command-line path, which streams an untagged JPEG, converts the
    // same upright picture.
    TextPane pane;
    GlyphRandom random;
    random.Seed(7);
    test::ArtOfLoaded(tag + ".jpg", test::RequestOf(test::LetterTable(50), 8), random, pane);
    // Block size 8 makes each unit cover exactly one letter block, so both paths have to agree on
    // the turned picture for every tag.
    EXPECT_EQ(ArtOf(tag + ".jpg", 8), pane.Text()) << tag;
  }
}

TEST(ExifOrientation, MalformedDataReadsAsUpright) {
  const std::string le6 = ExifTiff(6);
  const std::string bigTiff =
      std::string("II\x2B\0\x08\0\0\0\x10\0\0\0\0\0\0\0", 16) +
      std::string("\x01\0\0\0\0\0\0\0\x12\x01\x03\0\x01\0\0\0\0\0\0\0\x08\0\0\0\0\0\0\0", 28);
  std::string longType = le6, zero = le6, nine = le6, farDirectory = le6, manyEntries = le6;
  longType[12] = 4;
  zero[18] = 0;
  nine[18] = 9;
  farDirectory[4] = '\x7F';
  // With 65535 entries claimed in 26 bytes, the expected 6 shows that the first entry is read and
  // the count is not refused.
  manyEntries[8] = '\xFF', manyEntries[9] = '\xFF';
  struct Case {
    const char* what;
    std::string tiff;
    int orientation;
  };
  const Case cases[] = {
      {"little-endian", le6, 6},
      {"big-endian", ExifTiff(3, true), 3},
      {"BigTIFF", bigTiff, 8},
      {"empty", "", 1},
      {"header only", le6.substr(0, 8), 1},
      {"value cut off", le6.substr(0, 18), 1},
      {"not a SHORT", longType, 1},
      {"0", zero, 1},
      {"9", nine, 1},
      {"directory past the end", farDirectory, 1},
      {"65535 entries in 26 bytes, the first read", manyEntries, 6},
      {"no byte order", "XX" + le6.substr(2), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(TiffOrientation(c.tiff), c.orientation) << c.what;

  const std::string jpeg = test::Jpeg(PictureOf(Letters()), test::JpegKind::Colour);
  std::string longSegment = test::WithJpegExif(jpeg, le6);
  // The changed header byte must make the reader give up and fall back to 1.
  longSegment[4] = '\x7F';
  // The Exif segment is placed after a start-of-scan marker, where it must no longer be looked
  // for.
  const std::string afterScan =
      jpeg.substr(0, jpeg.find("\xFF\xDA")) + "\xFF\xDA" + test::WithJpegExif(jpeg, le6).substr(2);
  EXPECT_EQ(JpegOrientation(test::WithJpegExif(jpeg, le6)), 6);
  // An extra 0xFF fill byte before the marker must be skipped and still yield 6.
  EXPECT_EQ(JpegOrientation("\xFF\xD8\xFF\xFF" + test::WithJpegExif(jpeg, le6).substr(2)), 6);
  for (const std::string& bad : {jpeg, longSegment, afterScan, std::string("\xFF\xD8\xFF\xE1", 4)})
    EXPECT_EQ(JpegOrientation(bad), 1);
  // Given only a file's start: whether the rest may still hold the answer.
  const std::string withExif = test::WithJpegExif(jpeg, le6);
  struct Start {
    std::string what, bytes;
    bool cutShort;
  };
  for (const Start& c :
       {Start{"whole, no Exif", jpeg, false}, Start{"whole, Exif", withExif, false},
        Start{"cut in the Exif segment", withExif.substr(0, 20), true},
        Start{"cut between segments", jpeg.substr(0, 2), true},
        Start{"a scan before the cut", afterScan, false}, Start{"not a JPEG", "GIF89a", false}}) {
    // Starting cutShort at the opposite of the expected value proves that the call actually writes
    // it.
    bool cutShort = !c.cutShort;
    JpegOrientation(c.bytes, &cutShort);
    EXPECT_EQ(cutShort, c.cutShort) << c.what;
  }

  const std::string png = Encoded(Letters(), "png");
  std::string longChunk = test::WithPngExif(png, le6);
  longChunk[33] = '\x7F';
  EXPECT_EQ(PngOrientation(test::WithPngExif(png, le6)), 6);
  EXPECT_EQ(PngOrientation(png), 1);
  // A changed byte of the inserted chunk must make the reader fall back to 1.
  EXPECT_EQ(PngOrientation(longChunk), 1);
}

// A file declaring width x height in its header, the rest left as it is.
std::string Declaring(std::string data, const std::string& format, int width, int height) {
  if (format == "png") {
    for (int i = 0; i < 4; ++i) {
      // PNG stores the width big-endian in bytes 16 to 19 of the IHDR chunk; 60000 is 0x0000EA60,
      // so the bytes become 00 00 EA 60.
      data[16 + i] = static_cast<char>(width >> (24 - 8 * i));
      data[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    // The CRC covers the chunk type and its 13 data bytes, that is 17 bytes from offset 12, and is
    // stored at 29; without it the file would be refused as damaged rather than as huge.
    const uint32_t crc = test::Crc32(data.substr(12, 17));
    for (int i = 0; i < 4; ++i) data[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  } else if (format == "gif") {
    // The screen, and the frame after the 256-colour table.
    for (const size_t at : {size_t{6}, size_t{6 + 7 + 768 + 5}}) {
      // GIF sizes are little-endian; the second offset assumes that the frame descriptor directly
      // follows the 768-byte global table, with the width 5 bytes into it.
      data[at] = static_cast<char>(width), data[at + 1] = static_cast<char>(width >> 8);
      data[at + 2] = static_cast<char>(height), data[at + 3] = static_cast<char>(height >> 8);
    }
  }
  return data;
}

TEST_F(PictureFormats, DamagedAndHugeFilesAreRefused) {
  const QImage colour = Colours();
  const std::string png = Encoded(colour, "png");
  const std::string gif = test::Gif(colour.convertToFormat(QImage::Format_Indexed8));
  QImage wide(16384, 1, QImage::Format_RGB888);
  wide.fill(Qt::white);
  // A TIFF of 16384 x 8193 pixels whose strip holds one row.
  std::string tiff = test::Tiff(wide, 1);
  // This is the value field of the second 12-byte directory entry; the little-endian bytes 0x01
  // 0x20 make 0x2001, which is 8193 rows against a strip that holds one.
  tiff[8 + 2 + 12 + 8] = 0x01, tiff[8 + 2 + 12 + 9] = 0x20;  // height 8193
  // A lossless WebP whose header says 16384 x 16384.
  std::string webp = Encoded(colour, "webp", 100);
  const size_t vp8l = webp.find("VP8L") + 8;
  // After the VP8L signature byte, the low 28 bits hold two 14-bit fields, each width or height
  // minus one, so setting them all to 16383 declares 16384 x 16384.
  for (int i = 1; i <= 4; ++i) webp[vp8l + i] = i == 4 ? '\x0F' : '\xFF';
  const std::string tooLarge = "画像が大きすぎます";
  struct Case {
    const char* name;
    std::string data, message;
  };
  const Case cases[] = {
      {"junk.png", "not a PNG at all", "PNG イメージが不正です"},
      {"empty.png", "", "PNG イメージが不正です"},
      {"cut.png", png.substr(0, png.size() / 2), "PNG イメージが不正です"},
      {"junk.gif", "GIF89a", "GIF イメージが不正です"},
      {"junk.tif", "II*\0junk", "TIFF イメージが不正です"},
      {"junk.webp", "RIFF\x10\0\0\0WEBPVP8L", "WebP イメージが不正です"},
      {"bmp-named.png", test::Bmp(PictureOf(colour), test::BmpKind::Bits24),
       "PNG イメージが不正です"},
      {"huge.png", Declaring(png, "png", 60000, 60000), tooLarge},
      {"huge.gif", Declaring(gif, "gif", 65535, 65535), tooLarge},
      {"huge.tif", tiff, tooLarge},
      {"huge.webp", webp, tooLarge},
  };
  for (const Case& c : cases) {
    WriteFile(dir_ / c.name, c.data);
    // rfind at 0 checks that the error begins with the message; the second ErrorOf loads the file
    // again only to print the text on failure.
    EXPECT_EQ(ErrorOf([&] { LoadSourcePicture(c.name); }).rfind(c.message, 0), 0u)
        << c.name << ": " << ErrorOf([&] { LoadSourcePicture(c.name); });
  }
}

}  // namespace
}  // namespace mozaikan
