// mozaikan-cli convert with a chosen width, a dark ground, colours and the
// HTML, SVG and picture formats: a table of option combinations against
// small pictures, then the art written to a terminal (a pseudo-terminal that
// answers the program's question about its ground), and render, print and
// score for a dark ground.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "convert_fixtures.h"
#include "output/character_art.h"
#include "terminal_run.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::CliRun;
using test::ReadFile;
using test::WriteFile;

// Hues across, light to dark down: 40 x 24 pixels.
test::Picture Colourful() {
  test::Picture pic = test::Picture::Filled(40, 24, 0);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) {
      const uint32_t v = 255 - 9 * y;
      pic.Set(x, y, x < 20 ? (v << 16 | (x * 12) << 8) : ((x * 6) << 8 | v));
    }
  return pic;
}

test::Picture Negative(test::Picture pic) {
  for (uint32_t& p : pic.pixels) p ^= 0xFFFFFF;
  return pic;
}

std::string WithoutEscapes(const std::string& s) {
  return std::regex_replace(s, std::regex("\033\\[[0-9;]*m"), "");
}

class ColourCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_ / "MSG.dll", ReadFile(MOZAIKAN_SOURCE_DIR "/data/MSG.dll"));
    WriteFile(dir_ / "pic.bmp", test::Bmp(Colourful(), test::BmpKind::Bits24));
    WriteFile(dir_ / "neg.bmp", test::Bmp(Negative(Colourful()), test::BmpKind::Bits24));
    WriteFile(dir_ / "pic.jpg", test::Jpeg(Colourful(), test::JpegKind::Colour));
  }
  CliRun Run(const std::string& args, const std::string& env = "") {
    return test::RunCli(dir_.Path(), args, "", env);
  }
  std::string File(const std::string& name) { return ReadFile(dir_ / name); }
  bool Exists(const std::string& name) { return access((dir_ / name).c_str(), F_OK) == 0; }

  test::ScratchDir dir_;
};

TEST_F(ColourCliTest, OptionCombinations) {
  const std::string plain = Run("convert pic.bmp -w 16 --seed 3 -o -").out;
  const std::string utf8 = Utf8FromCp932(plain);
  ASSERT_EQ(test::CrLfLines(plain).size(),
            4u);  // 40 x 24 at block 5: 16 columns (8 units), 4 lines
  for (const std::string& line : test::CrLfLines(plain)) EXPECT_EQ(line.size(), 16u);
  struct Case {
    std::string args;
    int status;
    std::function<void(const CliRun&)> check;
  };
  const std::vector<Case> cases = {
      {"convert pic.bmp --width 16 --seed 3", 0,
       [&](const CliRun&) { EXPECT_EQ(File("pic.txt"), plain); }},
      {"convert pic.bmp -b 5 --seed 3 -o -", 0, [&](const CliRun& r) { EXPECT_EQ(r.out, plain); }},
      // An odd width takes the unit below.
      {"convert pic.bmp -w 17 --seed 3 -o -", 0, [&](const CliRun& r) { EXPECT_EQ(r.out, plain); }},
      {"convert pic.jpg -w 200 --seed 3 -o -", 0,
       [&](const CliRun& r) { EXPECT_EQ(test::CrLfLines(r.out)[0].size(), 80u); }},
      // Colours to a pipe: escapes around the same art, in either encoding.
      {"convert pic.bmp -w 16 --seed 3 --colour full -o -", 0,
       [&](const CliRun& r) {
         EXPECT_NE(r.out.find("\033[38;2;"), std::string::npos);
         EXPECT_EQ(WithoutEscapes(r.out), plain);
       }},
      {"convert pic.jpg -w 16 --seed 3 --colour 256 --encoding utf-8 -o -", 0,
       [&](const CliRun& r) {
         EXPECT_NE(r.out.find("\033[38;5;"), std::string::npos);
         EXPECT_EQ(r.out.find("\033[38;2;"), std::string::npos);
       }},
      {"convert pic.bmp -w 16 --seed 3 --colour none --encoding utf-8 --ambiguous wide -o -", 0,
       [&](const CliRun& r) { EXPECT_EQ(r.out, utf8); }},
      // A dark ground by tone is the art of the negative; auto without a
      // terminal takes COLORFGBG.
      {"convert pic.bmp -w 16 --seed 3 --background dark -o -", 0,
       [&](const CliRun& r) {
         EXPECT_EQ(r.out, Run("convert neg.bmp -w 16 --seed 3 -o -").out);
         EXPECT_NE(r.out, plain);
       }},
      {"convert pic.bmp -w 16 --seed 3 --background auto -o -", 0,
       [&](const CliRun& r) { EXPECT_EQ(r.out, Run("convert neg.bmp -w 16 --seed 3 -o -").out); }},
      {"convert pic.bmp -w 16 --method shape --background dark -o -", 0,
       [&](const CliRun& r) { EXPECT_EQ(test::CrLfLines(r.out).size(), 4u); }},
      // The other formats, by --format or by the --output name.
      {"convert pic.bmp -w 16 --seed 3 --format html", 0,
       [&](const CliRun&) {
         const std::string html = File("pic.html");
         EXPECT_NE(html.find("<pre><span style=\"color:#"), std::string::npos);
         EXPECT_NE(html.find("<title>pic.bmp</title>"), std::string::npos);
       }},
      {"convert pic.jpg -w 16 --seed 3 -o page.HTML --colour none --background dark", 0,
       [&](const CliRun&) {
         const std::string html = File("page.HTML");
         EXPECT_EQ(html.find("<span"), std::string::npos);
         EXPECT_NE(html.find("html{background:#000000}"), std::string::npos);
       }},
      {"convert pic.bmp -w 16 --seed 3 -o art.svg --colour 256", 0,
       [&](const CliRun&) {
         EXPECT_NE(File("art.svg").find("<tspan fill=\"#"), std::string::npos);
       }},
      {"convert pic.bmp -w 16 --seed 3 --format png --cell 5", 0,
       [&](const CliRun&) {
         QImage png;
         ASSERT_TRUE(png.loadFromData(QByteArray::fromStdString(File("pic.png")), "PNG"));
         const CellPicture p = CellPictureFor(8, 4, 5);
         EXPECT_EQ(png.size(), QSize(p.width, p.height));
       }},
      {"convert pic.jpg -w 16 --seed 3 --format jpeg --background dark -o -", 0,
       [&](const CliRun& r) {
         QImage jpeg;
         ASSERT_TRUE(jpeg.loadFromData(QByteArray::fromStdString(r.out), "JPEG"));
         EXPECT_LT(qGray(jpeg.pixel(0, 0)), 16);
       }},
      {"convert pic.bmp pic.jpg --full-names -w 16 --format svg --output-dir out --jobs 2", 0,
       [&](const CliRun&) {
         EXPECT_TRUE(Exists("out/pic.bmp.svg"));
         EXPECT_TRUE(Exists("out/pic.jpg.svg"));
       }},
      // Two colours a cell: full colour even to a pipe, every line reset,
      // and the escapes taken out leave whole lines of units.
      {"convert pic.bmp -w 16 --fill cell -o -", 0,
       [&](const CliRun& r) {
         EXPECT_NE(r.out.find("\033[38;2;"), std::string::npos);
         EXPECT_NE(r.out.find(";48;2;"), std::string::npos);
         const std::vector<std::string> lines = test::CrLfLines(WithoutEscapes(r.out));
         ASSERT_GE(lines.size(), 4u);
         for (int j = 0; j < 4; ++j) EXPECT_EQ(lines[j].size(), 16u);
         for (const std::string& line : test::CrLfLines(r.out)) {
           if (line.find('\033') != std::string::npos) {
             EXPECT_EQ(line.substr(line.size() - 4), "\033[0m");
           }
         }
       }},
      {"convert pic.jpg -b 5 --fill cell --colour 256 --encoding utf-8 -o -", 0,
       [&](const CliRun& r) {
         EXPECT_NE(r.out.find(";48;5;"), std::string::npos);
         EXPECT_EQ(r.out.find("8;2;"), std::string::npos);
       }},
      {"convert pic.bmp -w 16 --fill cell -o cells.svg", 0,
       [&](const CliRun&) { EXPECT_NE(File("cells.svg").find("<rect x=\""), std::string::npos); }},
      {"convert pic.bmp -w 16 --fill cell --format png --cell 6 -o cells.png", 0,
       [&](const CliRun&) {
         // The top-left cell's ground is the picture's red, not the paper.
         QImage png;
         ASSERT_TRUE(png.loadFromData(QByteArray::fromStdString(File("cells.png")), "PNG"));
         const CellPicture p = CellPictureFor(8, 4, 6);
         const QRgb corner = png.pixel(p.layout.x0, p.layout.y0);
         EXPECT_GT(qRed(corner), 128);
         EXPECT_LT(qBlue(corner), 128);
       }},
      {"convert pic.bmp --fill cell --colour none", 2, nullptr},
      {"convert pic.bmp --fill paint", 2, nullptr},
      // Usage errors, before anything is written.
      {"convert pic.bmp -b 4 -w 16", 2, nullptr},
      {"convert pic.bmp --width 0", 2, nullptr},
      {"convert pic.bmp --width 1", 2, nullptr},
      {"convert pic.bmp --ambiguous half", 2, nullptr},
      {"convert pic.bmp --colour 16", 2, nullptr},
      {"convert pic.bmp --background grey", 2, nullptr},
      {"convert pic.bmp --format gif", 2, nullptr},
      {"convert pic.bmp --format html -o art.txt", 2, nullptr},
      {"convert pic.bmp -o art.png --format svg", 2, nullptr},
      {"convert pic.bmp --format svg --encoding utf-8", 2, nullptr},
      {"convert pic.bmp --cell 8", 2, nullptr},
      {"convert pic.bmp --format png --cell 0", 2, nullptr},
      // A picture too large to draw is the program's error, with nothing written.
      {"convert pic.bmp --format png --cell 1024 -o big.png", 1,
       [&](const CliRun& r) {
         EXPECT_NE(r.Message().find("画像が大きすぎます"), std::string::npos);
         EXPECT_FALSE(Exists("big.png"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Without a controlling terminal, auto goes by COLORFGBG.
    const CliRun r = Run(c.args, "COLORFGBG='15;0' setsid -w");
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 2) {
      EXPECT_EQ(r.out, "");
    }
    if (c.check) c.check(r);
  }
  EXPECT_FALSE(Exists("art.txt") || Exists("art.png"));
}

// Standard output speaks the locale, to a pipe too: UTF-8 under a UTF-8
// locale (only units of exact width unless --ambiguous wide), CP932 under
// others and with --encoding cp932; files named by --output stay CP932.
TEST_F(ColourCliTest, StandardOutputSpeaksTheLocale) {
  const std::string plain = Run("convert pic.bmp -w 16 --seed 3 -o -", "LC_ALL=C").out;
  const std::string utf8 = "LC_ALL=C.UTF-8";
  struct Case {
    std::string args, env, expected;
  };
  const std::vector<Case> cases = {
      {"-o - --ambiguous wide", utf8, Utf8FromCp932(plain)},
      {"-o - --encoding utf-8", "LC_ALL=C",
       Run("convert pic.bmp -w 16 --seed 3 -o -", "LC_ALL=C.UTF-8").out},
      {"-o - --encoding cp932", utf8, plain},
      {"-o -", "LC_ALL=ja_JP.SJIS", plain},
      {"-o art.txt", utf8, ""},
  };
  for (const Case& c : cases) {
    const CliRun r = Run("convert pic.bmp -w 16 --seed 3 " + c.args, c.env);
    EXPECT_EQ(r.status, 0) << c.args;
    EXPECT_EQ(c.expected.empty() ? File("art.txt") : r.out, c.expected.empty() ? plain : c.expected)
        << c.args << " " << c.env;
  }
}

// To a terminal the art takes the terminal's width, its encoding, colours and
// ground: the ground asked of the terminal itself.
TEST_F(ColourCliTest, ToATerminalTheTerminalDecides) {
  const std::vector<std::string> truecolour = {"TERM=xterm-256color", "COLORTERM=truecolor",
                                               "LC_ALL=C.UTF-8", "NO_COLOR="};
  // A terminal in UTF-8 takes only units of exact width, as UTF-8 text does.
  const std::string onPaper = Run("convert pic.bmp -w 40 --seed 3 -o -").out;
  const std::string onPaperUtf8 = Run("convert pic.bmp -w 40 --seed 3 --encoding utf-8 -o -").out;
  const std::string onDarkUtf8 = Run("convert neg.bmp -w 40 --seed 3 --encoding utf-8 -o -").out;
  struct Case {
    std::vector<std::string> args, env;
    const char* ground;
    std::function<void(const std::string&)> check;
  };
  const std::vector<Case> cases = {
      // 40 terminal columns: 20 full-width ones; a white ground gives the art
      // for paper; full colour, UTF-8.
      {{"convert", "pic.bmp", "--seed", "3", "-o", "-"},
       truecolour,
       "rgb:ffff/ffff/ffff",
       [&](const std::string& shown) {
         EXPECT_NE(shown.find("\033[38;2;"), std::string::npos);
         EXPECT_EQ(WithoutEscapes(shown), onPaperUtf8);
       }},
      // A black ground: the art for a dark ground; 256 colours.
      {{"convert", "pic.bmp", "--seed", "3", "-o", "-"},
       {"TERM=xterm-256color", "COLORTERM=", "LC_ALL=C.UTF-8", "NO_COLOR="},
       "rgb:0000/0000/0000",
       [&](const std::string& shown) {
         EXPECT_NE(shown.find("\033[38;5;"), std::string::npos);
         EXPECT_EQ(WithoutEscapes(shown), onDarkUtf8);
       }},
      // Options say otherwise: they win.
      {{"convert", "pic.bmp", "--seed", "3", "-o", "-", "--colour", "none", "--encoding", "cp932",
        "--background", "light", "-w", "40"},
       truecolour,
       "rgb:0000/0000/0000",
       [&](const std::string& shown) { EXPECT_EQ(shown, onPaper); }},
      // A terminal that shows escapes as text is not asked: the ground is dark.
      {{"convert", "pic.bmp", "--seed", "3", "-o", "-"},
       {"TERM=dumb", "COLORTERM=", "LC_ALL=C.UTF-8", "NO_COLOR="},
       "rgb:ffff/ffff/ffff",
       [&](const std::string& shown) { EXPECT_EQ(shown, onDarkUtf8); }},
      // A JPEG picture, which the program the user starts converts itself.
      {{"convert", "pic.jpg", "--seed", "3", "-o", "-"},
       truecolour,
       "rgb:ffff/ffff/ffff",
       [&](const std::string& shown) {
         EXPECT_EQ(shown, Run("convert pic.jpg -w 40 --seed 3 --background light --colour full "
                              "--encoding utf-8 -o -")
                              .out);
       }},
  };
  for (const Case& c : cases) {
    const test::TerminalRun run =
        test::RunOnTerminal(dir_.Path(), c.args, c.env, c.ground, {40, 24, ""});
    EXPECT_EQ(run.status, 0);
    const bool dumb = std::find(c.env.begin(), c.env.end(), "TERM=dumb") != c.env.end();
    EXPECT_EQ(run.asked, c.args.size() == 6 && !dumb) << "asked the terminal its ground";
    c.check(run.shown);
  }
}

TEST_F(ColourCliTest, RenderPrintAndScoreForADarkGround) {
  WriteFile(dir_ / "art.txt", Run("convert pic.bmp -w 16 --seed 3 -o -").out);
  ASSERT_EQ(Run("render art.txt --background dark -o dark.png").status, 0);
  QImage dark;
  ASSERT_TRUE(dark.load(QString::fromStdString(dir_ / "dark.png"), "PNG"));
  EXPECT_EQ(qGray(dark.pixel(0, 0)), 0);
  // Art for a dark ground follows the picture's tones drawn light on dark,
  // and turns them over drawn on paper.
  WriteFile(dir_ / "dark.txt", Run("convert pic.bmp -b 5 --seed 3 --background dark -o -").out);
  const auto corr = [&](const std::string& ground) {
    const CliRun r = Run("score pic.bmp dark.txt -b 5 --background " + ground);
    EXPECT_EQ(r.status, 0) << r.err;
    return std::stod(r.out.substr(r.out.find("corr=") + 5));
  };
  EXPECT_GT(corr("dark"), 0.5);
  EXPECT_LT(corr("light"), -0.5);
  // Printing takes the ground too, and asks first (here it is told no).
  const CliRun print = Run("print art.txt --background dark");
  EXPECT_EQ(print.status, 1) << print.err;
  EXPECT_NE(print.err.find("印刷しますか？"), std::string::npos);
}

}  // namespace
}  // namespace mozaikan
