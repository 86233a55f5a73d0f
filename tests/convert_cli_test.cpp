// mozaikan-cli convert, run as a separate process in a scratch folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <dirent.h>

#include <set>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "convert_fixtures.h"
#include "named_art.h"
#include "table/glyph_random.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::BmpKind;
using test::JpegKind;
using test::Picture;
using test::ReadFile;
using test::ScratchDir;
using test::Sj;
using test::WriteFile;

// The 10-byte CP932 signature replaces the tail of the art's last line.
const std::string kSig = Sj("＊霞草画舎");

using CliResult = test::CliRun;

class ConvertCli : public ::testing::Test {
 protected:
  // T.dll has rows 0 to 4 and is passed explicitly with --table in most tests here.
  void SetUp() override { Write("T.dll", test::LetterTableFile(4)); }

  void Write(const std::string& name, std::string_view data) { WriteFile(dir_ / name, data); }
  std::string Read(const std::string& name) { return ReadFile(dir_ / name); }
  bool Exists(const std::string& name) { return access((dir_ / name).c_str(), F_OK) == 0; }
  // Lists the scratch folder's own entries, without "." and "..", so a failing run can be shown to
  // have created or removed nothing.
  std::set<std::string> Files() {
    std::set<std::string> names;
    DIR* d = opendir(dir_.Path().c_str());
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
    closedir(d);
    return names;
  }

  // Runs mozaikan-cli in the scratch folder; args are passed to the shell as written.
  CliResult Cli(const std::string& args) { return test::RunCli(dir_.Path(), args); }

  ScratchDir dir_;
};

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF,
                   kBlack = 0, kCyan = 0x00FFFF, kGrey = 0x808080, kMagenta = 0xFF00FF;

// Eight colours that every BMP layout holds exactly (16-bit ones included).
Picture EightColours() {
  // An 8 x 2 picture: the top row holds the eight colours, and the bottom row repeats some of them
  // so the second line has known units.
  Picture pic = Picture::Filled(8, 2, 0);
  const uint32_t top[] = {kRed, kGreen, kBlue, kWhite, kBlack, kCyan, kGrey, kMagenta};
  const uint32_t bottom[] = {kWhite, kWhite, kBlack, kBlack, kRed, kRed, kBlue, kBlue};
  for (int x = 0; x < 8; ++x) pic.Set(x, 0, top[x]), pic.Set(x, 1, bottom[x]);
  return pic;
}
// With MaxRow 4 the rows are: white 0, cyan 1, green, grey and magenta 2,
// red 3, blue and black 4. The last line keeps 6 of its 16 bytes.
const std::string kEightColoursArt = "D0C0E0A0E0B0C0C0\r\nA0A0E0" + kSig + "\r\n";

// Every layout must decode to the same eight colours and so give byte-for-byte the same art.
TEST_F(ConvertCli, BmpLayouts) {
  struct Case {
    const char* what;
    BmpKind kind;
    bool topDown;
  };
  for (const Case& c :
       {Case{"4-bit", BmpKind::Bits4, false}, Case{"4-bit RLE", BmpKind::Rle4, false},
        Case{"8-bit", BmpKind::Bits8, false}, Case{"8-bit RLE", BmpKind::Rle8, false},
        Case{"8-bit top-down", BmpKind::Bits8, true}, Case{"16-bit", BmpKind::Bits16, false},
        Case{"16-bit 565 masks", BmpKind::Bits16Masks565, false},
        Case{"24-bit", BmpKind::Bits24, false}, Case{"24-bit top-down", BmpKind::Bits24, true},
        Case{"32-bit", BmpKind::Bits32, false}}) {
    Write("pic.bmp", test::Bmp(EightColours(), c.kind, c.topDown));
    // The old pic.txt is removed first so a failing run cannot pass on the previous case's file.
    unlink((dir_ / "pic.txt").c_str());
    const CliResult r = Cli("convert pic.bmp --table T.dll");
    EXPECT_EQ(r.status, 0) << c.what << ": " << r.err;
    EXPECT_EQ(Read("pic.txt"), kEightColoursArt) << c.what;
  }
  // One bit: a two-colour palette, red and cyan.
  Picture two = Picture::Filled(8, 2, kCyan);
  // Red falls at x = 0, 3, 6 on top and x = 7, 4, 1 below. Red gives D0 and cyan gives B0, so the
  // bottom line starts "B0D0B0" before the signature.
  for (int x = 0; x < 8; x += 3) two.Set(x, 0, kRed), two.Set(7 - x, 1, kRed);
  Write("two.bmp", test::Bmp(two, BmpKind::Bits1));
  EXPECT_EQ(Cli("convert two.bmp --table T.dll").status, 0);
  EXPECT_EQ(Read("two.txt"), "D0B0B0D0B0B0D0B0\r\nB0D0B0" + kSig + "\r\n");
}

// Four 8 x 8 blocks of colour: red, green / blue, white.
Picture Quarters(bool grey) {
  // In grey mode each quarter is one level repeated in R, G and B: 0, 128 on top and 64, 255
  // below.
  Picture pic = Picture::Filled(16, 16, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      pic.Set(x, y,
              grey ? 0x010101u * (y < 8 ? (x < 8 ? 0 : 128) : (x < 8 ? 64 : 255))
                   : (y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite)));
  return pic;
}

// Builds 16 lines of 16 two-byte units (32 bytes each). The last line keeps 22 bytes and then the
// 10-byte signature.
std::string QuartersArt(const std::string& topLeft, const std::string& topRight,
                        const std::string& bottomLeft, const std::string& bottomRight) {
  std::string text;
  for (int y = 0; y < 16; ++y) {
    std::string line;
    for (int x = 0; x < 16; ++x)
      line += y < 8 ? (x < 8 ? topLeft : topRight) : (x < 8 ? bottomLeft : bottomRight);
    if (y == 15) line = line.substr(0, line.size() - 10) + kSig;
    text += line + "\r\n";
  }
  return text;
}

TEST_F(ConvertCli, JpegFiles) {
  struct Case {
    const char* what;
    std::string jpeg;
    std::string art;
  };
  // Red, green, blue and white give D0, C0, E0 and A0, the same units they give in
  // kEightColoursArt.
  const std::string colourArt = QuartersArt("D0", "C0", "E0", "A0");
  // Grey 0, 128 / 64, 255 are levels of the 236-level palette: rows 4, 2 / 3, 0.
  for (const Case& c :
       {Case{"colour", test::Jpeg(Quarters(false), JpegKind::Colour), colourArt},
        Case{"CMYK", test::Jpeg(Quarters(false), JpegKind::Cmyk), colourArt},
        Case{"Adobe CMYK", test::Jpeg(Quarters(false), JpegKind::AdobeCmyk), colourArt},
        Case{"grey", test::Jpeg(Quarters(true), JpegKind::Grey),
             QuartersArt("E0", "C0", "D0", "A0")}}) {
    // The upper-case .JPG extension is still taken as a JPEG.
    Write("pic.JPG", c.jpeg);
    unlink((dir_ / "pic.txt").c_str());
    const CliResult r = Cli("convert pic.JPG --table T.dll");
    EXPECT_EQ(r.status, 0) << c.what << ": " << r.err;
    EXPECT_EQ(Read("pic.txt"), c.art) << c.what;
  }
}

// Only the first half of the JPEG's bytes is written, yet the run succeeds. The rows the decoder
// never reached come out as the grey unit C0, while the decoded top rows keep their noise.
TEST_F(ConvertCli, TruncatedJpegIsFilledWithGrey) {
  Picture pic = Picture::Filled(64, 64, 0);
  uint32_t seed = 1;
  for (uint32_t& p : pic.pixels) p = (seed = seed * 1103515245 + 12345) >> 8 & 0xFFFFFF;
  const std::string jpeg = test::Jpeg(pic, JpegKind::Colour);
  Write("cut.jpg", jpeg.substr(0, jpeg.size() / 2));
  const CliResult r = Cli("convert cut.jpg --table T.dll");
  ASSERT_EQ(r.status, 0) << r.err;
  TextPane art;
  art.SetText(Read("cut.txt"));
  ASSERT_EQ(art.Count(), 64);
  std::string grey;
  for (int x = 0; x < 64; ++x) grey += "C0";
  EXPECT_EQ(art.Line(62), grey);
  // 64 units make 128 bytes; the signed last line keeps 118 of them plus the 10-byte signature.
  EXPECT_EQ(art.Line(63), grey.substr(0, 118) + kSig);
  EXPECT_NE(art.Line(0), grey);
}

// Without --table or --seed, the CLI must give exactly the art that test::ArtOfLoaded builds from
// the same table with a generator seeded 1. This holds for blocks from 1 up to 30, which is wider
// than the picture.
TEST_F(ConvertCli, ModesMatchTheWorkCommand) {
  Picture pic = Picture::Filled(29, 23, 0);
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x)
      pic.Set(x, y, (x * x + 3 * y * y) % 7 < 3 ? 0x202020 : 0xE0D0C0 - 0x010101u * (x + y));
  Write("pic.bmp", test::Bmp(pic, BmpKind::Bits24));
  Write("MSG.dll", test::LetterTableFile(50));  // the default table
  GlyphTable table = test::LetterTable(50);
  for (int block : {1, 2, 3, 4, 8, 30}) {
    const CliResult r = Cli("convert pic.bmp --block " + std::to_string(block) + " --output -");
    ASSERT_EQ(r.status, 0) << r.err;
    TextPane pane;
    GlyphRandom random(1);
    test::ArtOfLoaded(Sj((dir_ / "pic.bmp").c_str()), test::RequestOf(table, block), random, pane);
    EXPECT_EQ(r.out, pane.Text()) << "block " << block;
  }
  // --output - sends the art to standard output only, with no file beside the picture.
  EXPECT_FALSE(Exists("pic.txt"));
}

// Art of tens of megabytes is made in room the program readies for it
// beforehand: the lines are the same as those of art made without.
TEST_F(ConvertCli, LargeArtIsTheSameInTheRoomReadiedForIt) {
  // 4096 x 2048 at block 1 gives 2048 lines; the pixel pattern varies with x, y and x*y so lines
  // differ.
  Picture pic = Picture::Filled(4096, 2048, 0);
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) pic.Set(x, y, 0x010101u * ((x * 7 + y * 3 + x * y) & 0xFF));
  Write("big.jpg", test::Jpeg(pic, JpegKind::Colour));
  Write("MSG.dll", test::LetterTableFile(50));
  const CliResult r = Cli("convert big.jpg --block 1 --seed 9 --output -");
  ASSERT_EQ(r.status, 0) << r.err;
  TextPane pane;
  GlyphRandom random(9);
  test::ArtOfStreamed(Sj((dir_ / "big.jpg").c_str()), test::RequestOf(test::LetterTable(50), 1),
                      random, pane);
  ASSERT_EQ(pane.Count(), 2048);
  EXPECT_TRUE(r.out == pane.Text());  // 16 MB: no listing of the two
}

TEST_F(ConvertCli, OutputsAndOptions) {
  Write("pic.bmp", test::Bmp(EightColours(), BmpKind::Bits24));
  // The name is stored in CP932 and turned into UTF-8 for the file system; the art takes the same
  // stem, 猫.txt.
  Write(Utf8FromCp932(Sj("猫.bmp")), test::Bmp(EightColours(), BmpKind::Bits24));

  EXPECT_EQ(Cli("convert 猫.bmp --table T.dll").status, 0);
  EXPECT_EQ(Read("猫.txt"), kEightColoursArt);

  EXPECT_EQ(Cli("convert pic.bmp --table T.dll --output art.out").status, 0);
  EXPECT_EQ(Read("art.out"), kEightColoursArt);
  EXPECT_FALSE(Exists("pic.txt"));

  // --encoding utf-8 converts the whole CP932 art, signature included, while cp932 passes its
  // bytes as they are.
  CliResult r = Cli("convert pic.bmp --table T.dll --output - --encoding utf-8");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, Utf8FromCp932(kEightColoursArt));
  EXPECT_EQ(Cli("convert pic.bmp --table T.dll --output - --encoding cp932").out, kEightColoursArt);
  EXPECT_FALSE(Exists("pic.txt"));

  // An existing file of the output name is replaced whole.
  Write("pic.txt", std::string(5000, 'x'));
  EXPECT_EQ(Cli("convert pic.bmp --table T.dll").status, 0);
  EXPECT_EQ(Read("pic.txt"), kEightColoursArt);

  // Help goes to standard output with status 0, not to the error stream.
  r = Cli("convert --help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("mozaikan-cli convert PICTURE"), std::string::npos);
}

TEST_F(ConvertCli, SeedMakesRunsRepeatable) {
  // Four candidates a cell: every cell draws.
  std::string table;
  // Five rows (0 to 4), each cell carrying three extra candidates, so every cell's choice uses the
  // generator.
  for (int r = 0; r <= 4; ++r) {
    table += std::to_string(r);
    for (int c = 0; c < 9; ++c)
      table +=
          "," + test::Cell(r, c) + "a" + char('0' + c) + "b" + char('0' + c) + "c" + char('0' + c);
    table += "\r\n";
  }
  Write("R.dll", table);
  // A flat grey picture gives the same row everywhere, so only the random draws make runs differ.
  Picture pic = Picture::Filled(40, 20, kGrey);
  Write("pic.bmp", test::Bmp(pic, BmpKind::Bits24));
  const std::string first = Cli("convert pic.bmp --table R.dll --seed 42 --output -").out;
  // 40 units make 80 bytes plus CR LF, 82 per line. The signed last line is just as long, so 20
  // lines make 19 * 82 + 82 bytes.
  EXPECT_EQ(first.size(), 19 * 82 + 82u);
  EXPECT_EQ(Cli("convert pic.bmp --table R.dll --seed 42 --output -").out, first);
  // A different seed must change at least one draw.
  EXPECT_NE(Cli("convert pic.bmp --table R.dll --seed 43 --output -").out, first);
}

TEST_F(ConvertCli, FailuresWriteNothing) {
  Write("pic.bmp", test::Bmp(EightColours(), BmpKind::Bits24));
  Write("bad.bmp", "not a bitmap");
  Write("bad.jpg", "not a JPEG");
  Write("pic.gif", "GIF89a");
  Write("pic.wmf", "a metafile");
  Write("photo.big.jpg", test::Jpeg(Quarters(false), JpegKind::Colour));
  // one.dll has only row 0. With --block 2 this run fails with the division message listed below.
  // word.dll's second row is numbered "x", which is not an integer.
  Write("one.dll", "0,A0,A1,A2,A3,A4,A5,A6,A7,A8\r\n");
  Write("word.dll", "0,A0,A1,A2,A3,A4,A5,A6,A7,A8\r\nx,B0\r\n");
  // Old output files must survive a failure untouched.
  Write("bad.txt", "old");
  Write("photo.txt", "old");
  struct Case {
    std::string args, message;
  };
  const Case cases[] = {
      {"convert nope.bmp --table T.dll", "nope.bmp: ファイルがありません"},
      {"convert pic.bmp", "グリフ表 MSG.dll が見つかりません（現在のフォルダ、"},
      {"convert pic.bmp --table none.dll", "--table none.dll: ファイルがありません"},
      {"convert pic.bmp --table word.dll",
       "--table word.dll: グリフ表ではありません（'x' は整数ではありません）"},
      {"convert bad.bmp --table T.dll",
       "bad.bmp: BMP ではありません（ビットマップイメージが不正です）"},
      {"convert bad.jpg --table T.dll",
       "bad.jpg: JPEG ではありません（JPEG エラー #" + std::to_string(JERR_NO_SOI) + "）"},
      {"convert pic.gif --table T.dll", "pic.gif: GIF イメージが不正です"},
      {"convert pic.wmf --table T.dll", "pic.wmf: 拡張子 .wmf の画像形式は処理できません"},
      {"convert photo.big.jpg --table T.dll",
       "photo.big.jpg: ビットマップを持っている時のみイメージの変更が可能です"},
      {"convert pic.bmp --table one.dll --block 2", "pic.bmp: 0 による浮動小数点数除算"},
      {"convert pic.bmp --table T.dll --output nodir/art.txt",
       "ファイル nodir/art.txt を作成できません（フォルダ nodir がありません）"},
      {"convert pic.bmp --table T.dll --output bad.bmp/x",
       "ファイル bad.bmp/x を作成できません（bad.bmp はフォルダではありません）"},
      {"convert pic.bmp --table one.dll --block 2 --output -", "pic.bmp: 0 による浮動小数点数除算"},
  };
  // Snapshot of the folder before the failures. Each failing run must leave it unchanged, with no
  // new art, no temporary file and no removed file.
  const std::set<std::string> before = Files();
  for (const Case& c : cases) {
    const CliResult r = Cli(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    // rfind at position 0 checks only that the message begins with the expected text, since some
    // messages, such as the missing MSG.dll one, go on further.
    EXPECT_EQ(r.Message().rfind(c.message, 0), 0u) << c.args << ": " << r.Message();
    // Nothing reaches standard output, even for the last case, which fails after asking for
    // --output -.
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_EQ(Files(), before) << c.args;
  }
  EXPECT_EQ(Read("bad.txt"), "old");
  EXPECT_EQ(Read("photo.txt"), "old");

  // Usage errors exit with 2 and print the usage text. They include a missing picture, a block
  // that is not a number or is too large, a negative seed, an unknown encoding or option, and
  // --output with no value.
  for (const char* usage : {"convert", "convert pic.bmp other.bmp --output x",
                            "convert pic.bmp --block x", "convert pic.bmp --block 99999999999",
                            "convert pic.bmp --seed -1", "convert pic.bmp --encoding latin1",
                            "convert pic.bmp --frobnicate", "convert pic.bmp --output"}) {
    const CliResult r = Cli(usage);
    EXPECT_EQ(r.status, 2) << usage;
    EXPECT_NE(r.err.find("使い方:"), std::string::npos) << usage;
  }
  EXPECT_EQ(Files(), before);
}

TEST_F(ConvertCli, SamplePicturesConvert) {
  // The path comes from the build's source folder, so the test reads the samples in place and
  // copies each into the scratch folder.
  const std::string samples = MOZAIKAN_SOURCE_DIR "/data/samples";
  DIR* d = opendir(samples.c_str());
  // The test skips, rather than fails, when the sample folder is absent.
  if (d == nullptr) GTEST_SKIP() << "no sample pictures";
  int converted = 0;
  Write("MSG.dll", test::LetterTableFile(50));
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    // Only names ending in lower-case .bmp or .jpg count; the length check keeps the substr below
    // in range and skips a bare ".bmp".
    if (name.size() < 5 ||
        (name.substr(name.size() - 4) != ".bmp" && name.substr(name.size() - 4) != ".jpg"))
      continue;
    Write(name, ReadFile(samples + "/" + name));
    const CliResult r = Cli("convert " + name + " --block 8 --output -");
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    // More than 1000 bytes shows that each sample produced real art at block 8.
    EXPECT_GT(r.out.size(), 1000u) << name;
    ++converted;
  }
  closedir(d);
  // At least one sample must have converted, so a folder without pictures does not pass unchecked.
  EXPECT_GT(converted, 0);
}

}  // namespace
}  // namespace mozaikan
