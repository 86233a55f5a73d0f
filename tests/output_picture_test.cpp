#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "art/signing.h"
#include "art/text_pane.h"
#include "base/error.h"
#include "base/file_system.h"
#include "output/art_image.h"
#include "output/character_art.h"
#include "output/jpeg_writer.h"
#include "output/painter_canvas.h"
#include "output_test_support.h"

namespace mozaikan {
namespace {

using test::InkBox;
using test::PaneOf;
using test::Sj;

class RasterTest : public testing::Test {
 protected:
  void SetUp() override { test::EnsureGuiApplication(); }
};

// The pixels of one cell of the grid.
QImage Cell(const QImage& image, const ArtLayout& l, int col, int row) {
  return image.copy(l.x0 + col * l.pitch, l.y0 + row * l.pitch, l.pitch, l.pitch);
}

// A grid of one repeated unit shows the same pixels in every cell, nothing
// outside the grid, and ink in the first and last cell: the grid's pitch and
// corner are exactly those of the layout.
void ExpectGrid(const QImage& image, int cols, int rows, int pitch, int x0, int y0) {
  const ArtLayout l = LayoutCharacterArt(image.width(), image.height(), cols, rows);
  ASSERT_EQ(l.pitch, pitch);
  ASSERT_EQ(QPoint(l.x0, l.y0), QPoint(x0, y0));
  const QImage first = Cell(image, l, 0, 0);
  ASSERT_FALSE(InkBox(first).isEmpty());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) ASSERT_EQ(Cell(image, l, c, r), first) << c << "," << r;
  EXPECT_TRUE(QRect(x0, y0, cols * pitch, rows * pitch).contains(InkBox(image)));
}

TEST_F(RasterTest, FortyByThirtyDrawsAtPitchThirtyFromFortyThirty) {
  const TextPane pane = PaneOf(40, 30, Sj("■"));
  const QImage raster = RenderCharacterArt(pane);
  EXPECT_EQ(raster.size(), QSize(1280, 960));
  ExpectGrid(raster, 40, 30, 30, 40, 30);
}

TEST_F(RasterTest, PortraitGrid) {
  const TextPane pane = PaneOf(30, 40, Sj("問"));
  const QImage raster = RenderCharacterArt(pane);
  EXPECT_EQ(raster.size(), QSize(960, 1280));
  ExpectGrid(raster, 30, 40, 30, 30, 40);
}

TEST(ArtImageSizeFor, EqualCountsStayLandscape) {
  EXPECT_EQ(ArtImageSizeFor(PaneOf(30, 30, "ab")), QSize(1280, 960));
  EXPECT_EQ(ArtImageSizeFor(PaneOf(30, 31, "ab")), QSize(960, 1280));
  EXPECT_EQ(ArtImageSizeFor(PaneOf(31, 30, "ab")), QSize(1280, 960));
}

// The signed empty pane is the signature alone: five units at pitch 246
// from (25, 357).
TEST_F(RasterTest, EmptyPaneRendersTheSignature) {
  TextPane pane;
  ArtImage picture;
  picture.Render(pane);
  EXPECT_EQ(pane.Text(), Signature());
  ASSERT_EQ(picture.Raster().size(), QSize(1280, 960));
  const QRect ink = InkBox(picture.Raster());
  EXPECT_TRUE(QRect(25, 357, 5 * 246, 246).contains(ink)) << ink.x() << "," << ink.y();
  EXPECT_LT(ink.left(), 25 + 246);
  EXPECT_GE(ink.right(), 25 + 4 * 246);
}

TEST_F(RasterTest, ClearingLeavesTheLastColumnAndRow) {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::red);
  {
    RasterCanvas canvas(image);
    DrawCharacterArt(canvas, 64, 48, false, PaneOf(2, 2, Sj("・")));
  }
  for (int y = 0; y < 48; ++y) ASSERT_EQ(image.pixel(63, y), qRgb(255, 0, 0)) << y;
  for (int x = 0; x < 64; ++x) ASSERT_EQ(image.pixel(x, 47), qRgb(255, 0, 0)) << x;
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(62, 46), qRgb(255, 255, 255));
}

// The canvas maps a cell height onto Qt's pixel sizes: the text height it
// reports never exceeds the request and follows it closely, and the fitted
// height's glyphs stay inside their cells.
TEST_F(RasterTest, FontHeightIsTheCellHeight) {
  QImage image(8, 8, QImage::Format_RGB32);
  RasterCanvas canvas(image);
  canvas.SetFontName(Sj("ＭＳ ゴシック"));
  EXPECT_EQ(canvas.CurrentFont().family(), QStringLiteral("IPAGothic"));
  int previous = 0;
  for (int h = 1; h <= 300; ++h) {
    canvas.SetFontHeight(h);
    const int th = canvas.TextHeight(Sj("問"));
    ASSERT_LE(th, h) << h;
    ASSERT_GE(th, previous) << h;
    ASSERT_GE(th, h - 1 - h / 10) << h;
    previous = th;
  }
  const int fitted = FitFontHeight(canvas, 30);
  canvas.SetFontHeight(fitted);
  EXPECT_LE(canvas.TextHeight(Sj("問")), 30);
  canvas.SetFontHeight(fitted + 1);
  EXPECT_GT(canvas.TextHeight(Sj("問")), 30);

  canvas.SetFontHeight(0);  // the default size: 12 points on a 96 dpi raster
  EXPECT_EQ(canvas.CurrentFont().pointSize(), PainterCanvas::kDefaultPointSize);
  EXPECT_GT(canvas.TextHeight(Sj("問")), 12);
}

// Units whose bytes are not CP932 text draw an empty box; half-width pairs
// and a lone trailing byte draw their characters.
TEST_F(RasterTest, BytesThatAreNotTextDrawBlank) {
  TextPane pane;
  pane.Add(Sj("木") + "\x81\x20" + "\xFF\xFF" + "AB" + "\xA0\xFD");
  pane.Add(Sj("木木木木") + "C");
  QImage image(1280, 960, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    RasterCanvas canvas(image);
    DrawCharacterArt(canvas, 1280, 960, false, pane);
  }
  const ArtLayout l = LayoutCharacterArt(1280, 960, 5, 2);
  EXPECT_FALSE(InkBox(Cell(image, l, 0, 0)).isEmpty());
  EXPECT_TRUE(InkBox(Cell(image, l, 1, 0)).isEmpty());
  EXPECT_TRUE(InkBox(Cell(image, l, 2, 0)).isEmpty());
  EXPECT_FALSE(InkBox(Cell(image, l, 3, 0)).isEmpty());
  EXPECT_TRUE(InkBox(Cell(image, l, 4, 0)).isEmpty());
  EXPECT_FALSE(InkBox(Cell(image, l, 4, 1)).isEmpty());  // "C" alone
}

// Drawing each distinct unit once and copying it gives the very pixels of
// drawing every unit, overlapping boxes and glyphs wider than their box
// included.
TEST_F(RasterTest, CachedUnitsGiveTheSamePixels) {
  TextPane pane;
  pane.Add(Sj("問木■＊") + "Ww" + Sj("霞") + "j|" + "\x81");
  pane.Add(Sj("ｗｗ草画") + "gy" + Sj("舎") + "ab" + "\xFF\x81" + "Q");
  pane.Add(Sj("∮∬√") + "@@" + Sj("ゞ〆"));
  // The last size leaves pitch 0: every unit at the default font size, stacked.
  for (const QSize size :
       {QSize(1280, 960), QSize(380, 400), QSize(200, 50), QSize(30, 400), QSize(8, 8)}) {
    QImage cached(size, QImage::Format_RGB32), direct(size, QImage::Format_RGB32);
    cached.fill(Qt::green);
    direct.fill(Qt::green);
    {
      RasterCanvas a(cached, true), b(direct, false);
      a.SetBrushColor(0x00C0C0C0);
      b.SetBrushColor(0x00C0C0C0);
      DrawCharacterArt(a, size.width(), size.height(), true, pane);
      DrawCharacterArt(b, size.width(), size.height(), true, pane);
      a.SetBrushColor(kWhite);
      b.SetBrushColor(kWhite);
      DrawCharacterArt(a, size.width() / 2, size.height(), true, pane);
      DrawCharacterArt(b, size.width() / 2, size.height(), true, pane);
    }
    EXPECT_EQ(cached, direct) << size.width() << "x" << size.height();
  }
}

TEST(ZoomCycle, FromFullSizeHalvesThreeTimesThenDoubles) {
  ZoomCycle zoom;
  zoom.Reset(QSize(1280, 960));
  EXPECT_FALSE(zoom.Stretch());
  const std::vector<QSize> expected = {{640, 480}, {320, 240},  {160, 120}, {320, 240},
                                       {640, 480}, {1280, 960}, {640, 480}};
  for (size_t i = 0; i < expected.size(); ++i) {
    zoom.Press();
    EXPECT_EQ(zoom.ShownSize(), expected[i]) << i;
    EXPECT_EQ(zoom.ZoomStep(), static_cast<int>((i + 1) % 6)) << i;
    EXPECT_TRUE(zoom.Stretch());
  }
}

TEST(ZoomCycle, BeforeAnyRenderLosesTheOddPixel) {
  ZoomCycle zoom;
  EXPECT_EQ(zoom.ShownSize(), QSize(281, 241));
  const std::vector<QSize> expected = {{140, 120}, {70, 60},   {35, 30},
                                       {70, 60},   {140, 120}, {280, 240}};
  for (const QSize& s : expected) {
    zoom.Press();
    EXPECT_EQ(zoom.ShownSize(), s);
  }
}

TEST_F(RasterTest, RenderMidCycleRestoresFullSizeAndSaveWritesIt) {
  test::WorkingDir dir;
  ArtImage picture;
  TextPane landscape = PaneOf(40, 30, Sj("木"));
  picture.Render(landscape);
  picture.Zoom();
  picture.Zoom();
  EXPECT_EQ(picture.Zoomed().ShownSize(), QSize(320, 240));
  EXPECT_EQ(picture.Raster().size(), QSize(1280, 960));  // the raster is untouched

  const Bytes name = picture.Save("cat.bmp");
  EXPECT_EQ(name, "P_cat.Jpg");
  QImage saved(QString::fromStdString(dir / "P_cat.Jpg"));
  EXPECT_EQ(saved.size(), QSize(1280, 960));

  TextPane portrait = PaneOf(30, 40, Sj("木"));
  picture.Render(portrait);
  EXPECT_EQ(picture.Zoomed().ZoomStep(), 0);
  EXPECT_FALSE(picture.Zoomed().Stretch());
  EXPECT_EQ(picture.Zoomed().ShownSize(), QSize(960, 1280));
  picture.Zoom();
  EXPECT_EQ(picture.Zoomed().ShownSize(), QSize(480, 640));
  picture.Save("cat.bmp");
  saved.load(QString::fromStdString(dir / "P_cat.Jpg"));
  EXPECT_EQ(saved.size(), QSize(960, 1280));
}

TEST(ArtImageFileName, CutsAtTheFirstDot) {
  EXPECT_EQ(ArtImageFileName("photo.bmp"), "P_photo.Jpg");
  EXPECT_EQ(ArtImageFileName("my.photo.jpg"), "P_my.Jpg");
  EXPECT_EQ(ArtImageFileName("*.bmp;*.jpg;*.jpeg"), "P_*.Jpg");
  EXPECT_EQ(ArtImageFileName("../art.d/my.photo.txt"), "../art.d/P_my.Jpg");
}

TEST(ArtImage, SaveBeforeAnyRenderWritesNothing) {
  test::WorkingDir dir;
  ArtImage picture;
  try {
    picture.Save("cat.bmp");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Utf8(), "保存する画像がありません。先に画像化してください。");
  }
  EXPECT_FALSE(FileExists("P_cat.Jpg"));
}

TEST_F(RasterTest, SaveThatCannotCreateTheFileKeepsTheOldOne) {
  test::WorkingDir dir;
  TextPane pane;
  ArtImage picture;
  picture.Render(pane);
  // "P_" goes in front of the file's own name, in a folder that does not exist.
  try {
    picture.Save("nowhere/cat.bmp");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), FileCreateError("nowhere/P_cat.Jpg").Message());
  }
  // An existing file of the name is replaced whole.
  test::WriteFile(dir / "P_cat.Jpg", "old");
  picture.Save("cat.bmp");
  EXPECT_EQ(QImage(QString::fromStdString(dir / "P_cat.Jpg")).size(), QSize(1280, 960));
}

// The JPEG stream's segments, from SOI up to the start of the scan.
struct Segment {
  int marker;
  std::string body;
};
std::vector<Segment> Segments(const std::string& jpeg) {
  std::vector<Segment> out;
  if (jpeg.size() < 2 || static_cast<unsigned char>(jpeg[0]) != 0xFF ||
      static_cast<unsigned char>(jpeg[1]) != 0xD8)
    return out;
  out.push_back({0xD8, ""});
  size_t at = 2;
  while (at + 4 <= jpeg.size()) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(jpeg[i]); };
    if (byte(at) != 0xFF) break;
    const int marker = byte(at + 1);
    const size_t length = (byte(at + 2) << 8) | byte(at + 3);
    out.push_back({marker, jpeg.substr(at + 4, length - 2)});
    if (marker == 0xDA) break;
    at += 2 + length;
  }
  return out;
}

// libjpeg's standard quantisation tables (in natural order) scaled for a
// quality: q < 50 gives 5000 / q percent, otherwise 200 - 2q percent,
// rounded, kept within 1 to 255 for a baseline file.
std::array<int, 64> ScaledTable(const std::array<int, 64>& base, int quality) {
  const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  std::array<int, 64> t{};
  for (int i = 0; i < 64; ++i) t[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
  return t;
}

constexpr std::array<int, 64> kLuminance = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> kChrominance = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

TEST_F(RasterTest, SavedPictureIsBaselineJfifOfQualityNinety) {
  TextPane pane;
  ArtImage picture;
  picture.Render(pane);
  const std::string jpeg = EncodeJpeg(picture.Raster(), kArtImageQuality);
  const std::vector<Segment> segments = Segments(jpeg);
  ASSERT_GE(segments.size(), 3u);
  EXPECT_EQ(segments[0].marker, 0xD8);  // SOI
  EXPECT_EQ(segments[1].marker, 0xE0);  // APP0
  EXPECT_EQ(segments[1].body.substr(0, 5), std::string("JFIF\0", 5));

  std::map<int, std::array<int, 64>> tables;  // by table number, natural order
  bool baselineFrame = false;
  for (const Segment& s : segments) {
    EXPECT_NE(s.marker, 0xC2) << "progressive frame";
    if (s.marker == 0xDB) {
      for (size_t at = 0; at + 65 <= s.body.size(); at += 65) {
        ASSERT_EQ(static_cast<unsigned char>(s.body[at]) >> 4, 0) << "8-bit table";
        std::array<int, 64>& t = tables[s.body[at] & 0x0F];
        for (int k = 0; k < 64; ++k) t[kZigzag[k]] = static_cast<unsigned char>(s.body[at + 1 + k]);
      }
    }
    if (s.marker == 0xC0) {
      baselineFrame = true;
      const auto b = [&](size_t i) { return static_cast<unsigned char>(s.body[i]); };
      EXPECT_EQ(b(0), 8);                   // precision
      EXPECT_EQ((b(1) << 8) | b(2), 960);   // height
      EXPECT_EQ((b(3) << 8) | b(4), 1280);  // width
      EXPECT_EQ(b(5), 3);                   // components
    }
  }
  EXPECT_TRUE(baselineFrame);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0], ScaledTable(kLuminance, 90));
  EXPECT_EQ(tables[1], ScaledTable(kChrominance, 90));
  EXPECT_EQ(tables[0][0], 3);  // 16 x 20% rounded

  // The colours survive: a red raster decodes red.
  QImage red(16, 16, QImage::Format_RGB32);
  red.fill(qRgb(255, 0, 0));
  const QImage back = QImage::fromData(reinterpret_cast<const uchar*>(EncodeJpeg(red, 90).data()),
                                       static_cast<int>(EncodeJpeg(red, 90).size()));
  EXPECT_GT(qRed(back.pixel(8, 8)), 240);
  EXPECT_LT(qGreen(back.pixel(8, 8)), 16);
}

TEST(EncodeJpeg, LibraryFailureRaisesTheJpegError) {
  try {
    EncodeJpeg(QImage(), 90);  // no pixels: libjpeg refuses an empty image
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Utf8().rfind("JPEG エラー #", 0), 0u) << e.Utf8();
  }
}

}  // namespace
}  // namespace mozaikan
