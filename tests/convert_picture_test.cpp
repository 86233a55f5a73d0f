/*
 * Tests how pictures are loaded and decoded: the grid-size text, extension parsing, choosing a
 * loader by name, reloading a held picture, error messages, size limits and the JPEG decoder's
 * colour handling. Each test builds its pictures in memory with the shared fixtures, writes them
 * as BMP, JPEG or icon bytes into a scratch working folder, and loads them back by relative name.
 * The decoder tests call DecodeJpeg directly on byte strings, sometimes edited byte by byte. The
 * last test also compares against djpeg when it is installed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "picture/source_picture.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

#include "base/error.h"
#include "base/file_extensions.h"
#include "convert/grid_size.h"
#include "convert_fixtures.h"
#include "picture/jpeg_decoder.h"
#include "picture/jpeg_picture.h"
#include "picture/picture_limits.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::BmpKind;
using test::JpegKind;
using test::Picture;
using test::ScratchDir;
using test::Sj;
using test::WorkingDir;
using test::WriteFile;

// Colours as 0xRRGGBB, the form that Near and Rgb compare in.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

using test::ErrorOf;

// Loads pictures by names relative to a scratch folder made the working folder.
class SourcePictureTest : public ::testing::Test {
 protected:
  // Names are relative to dir_, so a name with a folder needs that folder to exist first.
  void Write(const std::string& name, std::string_view data) { WriteFile(dir_ / name, data); }

  WorkingDir dir_;
};

// Four 8 x 8 blocks: red, green / blue, white.
Picture Quarters() {
  Picture pic = Picture::Filled(16, 16, kRed);
  // Every pixel is set here, so the fill colour given to Filled is fully overwritten.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      pic.Set(x, y, y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite));
  return pic;
}

// The division truncates: 640/3 gives 213 and 480/3 gives 160, and 200/250 gives 0, hence "1x0". A
// negative n passes through and gives negative cells, while n of 0 throws the division error
// instead of returning text.
TEST(GridSizeText, CellsAcrossAndDown) {
  struct Case {
    int64_t width, height, n;
    const char* text;
  };
  for (const Case& c :
       {Case{640, 480, 3, "213x160"}, Case{320, 240, 1, "320x240"}, Case{300, 200, 250, "1x0"},
        Case{300, 200, 100, "3x2"}, Case{320, 240, -2, "-160x-120"}, Case{169, 161, 1, "169x161"}})
    EXPECT_EQ(GridSizeText(c.width, c.height, c.n), c.text) << c.n;
  EXPECT_EQ(ErrorOf([] { GridSizeText(320, 240, 0); }), "ゼロによる除算");
}

// Only the text after the last dot counts, and only when no separator follows it: "x.y:z" has
// none, because ':' comes after the dot, but "C:x.ico" gives "ico".
TEST(LastExtension, LastComponentOnly) {
  struct Case {
    const char* name;
    const char* ext;
  };
  for (const Case& c : {Case{"cat.bmp", "bmp"}, Case{"photo.big.jpg", "jpg"}, Case{"a.Bmp", "Bmp"},
                        Case{"old.pics/cat", ""}, Case{"old.pics\\cat", ""}, Case{"C:x.ico", "ico"},
                        Case{"x.y:z", ""}, Case{"noext", ""}, Case{"trailing.", ""},
                        // the second byte of "ソ" is the byte of "\": not a folder separator
                        Case{"a.bソx", "bソx"}})
    EXPECT_EQ(LastExtension(Sj(c.name)), Sj(c.ext)) << c.name;
}

// Every name loads to 16 x 16. Only the extension after the single dot of the file's own name
// gives a raster picture, which is why "photo.big.jpg" still loads but not as a raster.
TEST_F(SourcePictureTest, NamesChooseTheLoader) {
  const std::string jpeg = test::Jpeg(Quarters(), JpegKind::Colour);
  const std::string bmp = test::Bmp(Quarters(), BmpKind::Bits24);
  struct Case {
    const char* name;
    const std::string& data;
    bool raster;
  };
  for (const Case& c :
       {Case{"PHOTO.JPG", jpeg, true}, Case{"Photo.Jpeg", jpeg, true},
        Case{"jpg", jpeg, true},  // the whole name is the extension
        Case{"photo.big.jpg", jpeg, false}, Case{"cat.BMP", bmp, true},
        Case{"cat.jpg.bmp", bmp, true},
        // In a path, the file's own name decides.
        Case{"photos.d/cat.jpg", jpeg, true}, Case{"./big.photo.jpg", jpeg, false}}) {
    // Names with a folder part need that folder made before Write can place the file.
    if (const auto folder = std::filesystem::path(c.name).parent_path(); !folder.empty())
      std::filesystem::create_directories(folder);
    Write(c.name, c.data);
    SourcePicture picture;
    // ASSERT stops the whole test on the first throwing name, so later checks never read a default
    // picture.
    ASSERT_NO_THROW(picture = LoadSourcePicture(c.name)) << c.name;
    EXPECT_EQ(picture.IsRaster, c.raster) << c.name;
    EXPECT_EQ(picture.Width, 16) << c.name;
    EXPECT_EQ(picture.Height, 16) << c.name;
    EXPECT_EQ(picture.Display.size(), QSize(16, 16)) << c.name;
  }

  // An icon loads as shown pixels only: it has a size and a display image, but asking for its
  // pixels throws.
  Write("icon.ico", test::Icon(5, 3, kBlue));
  const SourcePicture icon = LoadSourcePicture("icon.ico");
  EXPECT_FALSE(icon.IsRaster);
  EXPECT_EQ(QSize(icon.Width, icon.Height), QSize(5, 3));
  EXPECT_EQ(icon.Display.pixel(4, 2) & 0xFFFFFF, kBlue);
  EXPECT_EQ(ErrorOf([&] { icon.RequirePixels(); }),
            "ビットマップを持っている時のみイメージの変更が可能です");
}

// Reloading by the name a picture was loaded by takes that picture, pixels
// shared, while the file holds the same bytes; other bytes (even of the same
// size), another name, or a file gone are loaded, or fail, as a first load.
TEST_F(SourcePictureTest, ReloadTakesTheHeldPictureOnlyForTheSameBytes) {
  const std::string first = test::Bmp(Quarters(), BmpKind::Bits24);
  Picture other = Quarters();
  other.Set(0, 0, kWhite);
  const std::string second = test::Bmp(other, BmpKind::Bits24);
  // The two files differ only at pixel (0, 0) and have the same length, so the reload must compare
  // the bytes and not just the size.
  ASSERT_EQ(first.size(), second.size());
  Write("cat.bmp", first);
  Write("dog.bmp", first);
  const SourcePicture held = LoadSourcePicture("cat.bmp");

  const SourcePicture same = ReloadSourcePicture("cat.bmp", held);
  // Per the test's comment, an equal first row stands for pixel storage shared with the held
  // picture.
  EXPECT_EQ(same.Pixels.Row(0), held.Pixels.Row(0));
  const SourcePicture byOtherName = ReloadSourcePicture("dog.bmp", held);
  EXPECT_NE(byOtherName.Pixels.Row(0), held.Pixels.Row(0));
  // A load by another name gets its own pixels but the same display image.
  EXPECT_EQ(byOtherName.Display, held.Display);

  Write("cat.bmp", second);
  const SourcePicture changed = ReloadSourcePicture("cat.bmp", held);
  EXPECT_NE(changed.Pixels.Row(0), held.Pixels.Row(0));
  EXPECT_EQ(changed.Pixels.Pixel(0, 0), int32_t(0xFFFFFF));
  // The changed picture can itself serve as the held one for the next reload.
  EXPECT_EQ(ReloadSourcePicture("cat.bmp", changed).Pixels.Row(0), changed.Pixels.Row(0));

  // With the file gone, a held picture of the same name does not save the reload from failing.
  std::remove((dir_ / "cat.bmp").c_str());
  EXPECT_EQ(ErrorOf([&] { ReloadSourcePicture("cat.bmp", held); }),
            "ファイル cat.bmp は開けません");
}

TEST_F(SourcePictureTest, FailuresNameTheirCause) {
  Write("text.bmp", "not a bitmap at all");
  Write("text.jpg", "not a JPEG at all");
  Write("empty.jpg", "");
  Write("text.ico", "not an icon");
  Write("cat.bmp.bak", test::Bmp(Quarters(), BmpKind::Bits24));
  Write("noext", test::Bmp(Quarters(), BmpKind::Bits24));
  // A folder whose name ends in .bmp must fail as a file that cannot be opened, not as a bad
  // bitmap.
  ASSERT_EQ(mkdir((dir_ / "folder.bmp").c_str(), 0755), 0);
  std::string truncatedBmp = test::Bmp(Quarters(), BmpKind::Bits24);
  // The first 30 bytes of a valid bitmap, cut off within the header.
  Write("short.bmp", truncatedBmp.substr(0, 30));

  struct Case {
    const char* name;
    std::string message;
  };
  // JPEG failures carry libjpeg's own error number after this prefix.
  const std::string jpegError = "JPEG エラー #";
  for (const Case& c : {Case{"missing.bmp", "ファイル missing.bmp は開けません"},
                        Case{"missing.jpg", "ファイル missing.jpg は開けません"},
                        Case{"folder.bmp", "ファイル folder.bmp は開けません"},
                        Case{"text.bmp", "ビットマップイメージが不正です"},
                        Case{"short.bmp", "ビットマップイメージが不正です"},
                        Case{"text.jpg", jpegError + std::to_string(JERR_NO_SOI)},
                        Case{"empty.jpg", jpegError + std::to_string(JERR_INPUT_EMPTY)},
                        Case{"text.ico", "アイコン イメージが不正です"},
                        Case{"cat.bmp.bak", "拡張子 .bak の画像形式は処理できません"},
                        Case{"pic.Wmf", "拡張子 .Wmf の画像形式は処理できません"},
                        Case{"noext", "拡張子 . の画像形式は処理できません"},
                        Case{"my.pics/noext", "拡張子 . の画像形式は処理できません"}})
    EXPECT_EQ(ErrorOf([&] { LoadSourcePicture(Sj(c.name)); }), c.message) << c.name;
}

// A JPEG file that declares the given size in its frame header.
std::string WithDeclaredSize(std::string jpeg, int width, int height) {
  // Assumes a baseline frame marker is present. After the marker come a two-byte length and a
  // precision byte, then the height and width, big-endian, at offsets 5 to 8.
  const size_t sof = jpeg.find("\xFF\xC0");
  jpeg[sof + 5] = static_cast<char>(height >> 8), jpeg[sof + 6] = static_cast<char>(height);
  jpeg[sof + 7] = static_cast<char>(width >> 8), jpeg[sof + 8] = static_cast<char>(width);
  return jpeg;
}

TEST_F(SourcePictureTest, HugeDeclaredSizesAreRefusedBeforeDecoding) {
  Write("huge.jpg", WithDeclaredSize(test::Jpeg(Quarters(), JpegKind::Colour), 60000, 60000));
  // A BMP header of 12000 x 12000 pixels, one bit each, without the pixels
  // (which the reader would take, filling in zeros).
  std::string bmp = test::Bmp(Picture::Filled(8, 1, kWhite), BmpKind::Bits1);
  // Offsets 18 and 22 hold the width and height of the standard BMP info header, little-endian.
  // 12000 x 12000 is 144,000,000 pixels, above the limit of 2^27 = 134,217,728.
  bmp[18] = '\xE0', bmp[19] = 0x2E, bmp[22] = '\xE0', bmp[23] = 0x2E;  // 12000 = 0x2EE0
  Write("huge.bmp", bmp);
  for (const char* name : {"huge.jpg", "huge.bmp"})
    EXPECT_NE(ErrorOf([&] { LoadSourcePicture(name); }).find("画像が大きすぎます"),
              std::string::npos)
        << name;
  EXPECT_NO_THROW(CheckPictureSize(16384, 8192));  // exactly 2^27 pixels
  // 16385 x 8192 is 134,225,920, just 8192 pixels over the limit.
  EXPECT_THROW(CheckPictureSize(16385, 8192), Error);
}

TEST(DecodeJpeg, RepeatedScansAreRefused) {
  // A progressive file whose last scan is repeated hundreds of times: the
  // decoder would only warn about each repetition.
  test::JpegOptions progressive;
  progressive.progressive = true;
  const std::string jpeg = test::Jpeg(Quarters(), JpegKind::Colour, progressive);
  // The last start-of-scan marker. The slice up to end is that scan without the end-of-image
  // marker, so it can be copied 600 times before one marker closes the file.
  const size_t lastScan = jpeg.rfind("\xFF\xDA");
  const size_t end = jpeg.size() - 2;  // the end-of-image marker
  const std::string scan = jpeg.substr(lastScan, end - lastScan);
  std::string bomb = jpeg.substr(0, end);
  for (int i = 0; i < 600; ++i) bomb += scan;
  bomb += "\xFF\xD9";
  EXPECT_NE(ErrorOf([&] { DecodeJpeg(bomb); }).find("スキャンが多すぎます"), std::string::npos);
  // The untouched progressive file must still decode with no error at all.
  EXPECT_EQ(ErrorOf([&] { DecodeJpeg(jpeg); }), "(no error)");
}

// Colour of a decoded pixel as 0xRRGGBB.
uint32_t Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Each of the three channels may differ by at most 2, which allows for compression loss.
bool Near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 2)
      return false;
  return true;
}

TEST(DecodeJpeg, ColourSpaces) {
  struct Case {
    JpegKind kind;
    const char* what;
  };
  for (const Case& c : {Case{JpegKind::Colour, "colour"}, Case{JpegKind::Cmyk, "CMYK"},
                        Case{JpegKind::AdobeCmyk, "inverted CMYK with an Adobe marker"}}) {
    // Samples are taken at the centres of the 8 x 8 quarters, away from the edges that compression
    // blurs.
    const QImage image = DecodeJpeg(test::Jpeg(Quarters(), c.kind));
    // Every colour space, CMYK included, must come out as 8-bit RGB.
    ASSERT_EQ(image.format(), QImage::Format_RGB888) << c.what;
    for (const auto& [x, y, rgb] : {std::tuple{3, 3, kRed}, std::tuple{12, 3, kGreen},
                                    std::tuple{3, 12, kBlue}, std::tuple{12, 12, kWhite}})
      EXPECT_TRUE(Near(Rgb(image, x, y), rgb))
          << c.what << " at " << x << "," << y << ": " << std::hex << Rgb(image, x, y);
  }
}

TEST(DecodeJpeg, GreyIsDitheredTo236Levels) {
  // A horizontal ramp: the decoder's palette has 236 levels, (j x 255 + 117) div 235.
  Picture ramp = Picture::Filled(256, 16, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 256; ++x) ramp.Set(x, y, 0x010101u * static_cast<uint32_t>(x));
  const QImage image = DecodeJpeg(test::Jpeg(ramp, JpegKind::Grey));
  std::set<int> levels;
  // For j = 0 this gives 117/235 = 0, for j = 1 it gives 372/235 = 1, and for j = 235 it gives
  // 60042/235 = 255, so the levels span 0 to 255.
  for (int j = 0; j < 236; ++j) levels.insert((j * 255 + 117) / 235);
  std::set<int> seen;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 256; ++x) {
      const QRgb p = image.pixel(x, y);
      ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
      ASSERT_TRUE(levels.count(qRed(p))) << qRed(p) << " is no palette level";
      seen.insert(qRed(p));
    }
  // A plain rounding to 236 levels would also stay within the palette. More than 200 distinct
  // levels across a 256-wide ramp shows that nearly all of them are reached.
  EXPECT_GT(seen.size(), 200u);  // dithering keeps the ramp smooth
}

TEST(DecodeJpeg, TruncatedFileIsFilledIn) {
  // Noise above, so that the cut falls inside the picture's data.
  Picture pic = Picture::Filled(64, 64, 0);
  uint32_t seed = 1;
  // A fixed-seed generator, so the same noise and the same cut are made on each run.
  for (uint32_t& p : pic.pixels) p = (seed = seed * 1103515245 + 12345) >> 8 & 0xFFFFFF;
  const std::string jpeg = test::Jpeg(pic, JpegKind::Colour);
  QImage image;
  // Half of the file still gives a picture of the full declared size rather than an error.
  ASSERT_NO_THROW(image = DecodeJpeg(jpeg.substr(0, jpeg.size() / 2)));
  ASSERT_EQ(image.size(), QSize(64, 64));
  // The missing blocks decode as mid grey.
  for (int x = 0; x < 64; ++x) EXPECT_EQ(Rgb(image, x, 63), 0x808080u) << x;
  // The top rows come from real data, so they must not be the fill grey.
  EXPECT_NE(Rgb(image, 0, 0), 0x808080u);
}

// djpeg, when present, decodes with the same settings: the accurate integer
// transform, smooth upsampling, and for grey files 236 levels dithered with
// Floyd-Steinberg. The pixels must agree exactly.
TEST(DecodeJpeg, AgreesWithTheReferenceDecoder) {
  // djpeg must be on the path; otherwise the test is skipped rather than failed.
  if (std::system("command -v djpeg >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "djpeg is not installed";
  ScratchDir dir;
  Picture pic = Picture::Filled(61, 37, 0);  // odd sizes, chroma subsampled below
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x)
      pic.Set(x, y, static_cast<uint32_t>(((x * 4) << 16) | ((y * 7) << 8) | ((x * y) & 0xFF)));
  struct Case {
    std::string jpeg;
    const char* options;
  };
  test::JpegOptions subsampled;
  subsampled.subsampled = true;
  subsampled.quality = 85;
  for (const Case& c :
       {Case{test::Jpeg(pic, JpegKind::Colour, subsampled), "-dct int -ppm"},
        Case{test::Jpeg(pic, JpegKind::Grey), "-dct int -colors 236 -dither fs -pnm"}}) {
    WriteFile(dir / "in.jpg", c.jpeg);
    // The paths are quoted for the shell in case the scratch folder's name contains spaces.
    ASSERT_EQ(std::system(("djpeg " + std::string(c.options) + " -outfile '" + (dir / "out.pnm") +
                           "' '" + (dir / "in.jpg") + "'")
                              .c_str()),
              0);
    QImage reference(QString::fromStdString(dir / "out.pnm"));
    ASSERT_FALSE(reference.isNull()) << c.options;
    const QImage decoded = DecodeJpeg(c.jpeg);
    ASSERT_EQ(decoded.size(), reference.size());
    // Exact equality, pixel by pixel, with no tolerance as in Near.
    for (int y = 0; y < decoded.height(); ++y)
      for (int x = 0; x < decoded.width(); ++x)
        ASSERT_EQ(Rgb(decoded, x, y), reference.pixel(x, y) & 0xFFFFFFu)
            << c.options << " at " << x << "," << y;
  }
}

}  // namespace
}  // namespace mozaikan
