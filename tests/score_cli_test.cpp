// mozaikan-cli score and convert --method shape, run as separate processes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "convert_fixtures.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::BmpKind;
using test::Picture;
using test::ReadFile;
using test::ScratchDir;
using test::Sj;
using test::WriteFile;

// The art's lines, without their line ends.
std::vector<std::string> LinesOf(const std::string& art) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < art.size();) {
    const size_t end = art.find("\r\n", at);
    lines.push_back(art.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

class ShapeAndScoreCli : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_ / "MSG.dll", ReadFile(MOZAIKAN_SOURCE_DIR "/data/MSG.dll"));
    // A dark disc on a light ground with a soft edge, 96 x 64 pixels.
    Picture pic = Picture::Filled(96, 64, 0);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 96; ++x) {
        const double d = std::hypot(x - 40.0, y - 30.0);
        const int v = d < 18 ? 30 : d < 22 ? 30 + static_cast<int>((d - 18) * 50) : 230;
        pic.Set(x, y, static_cast<uint32_t>(v * 0x010101));
      }
    WriteFile(dir_ / "disc.bmp", test::Bmp(pic, BmpKind::Bits24));
  }
  test::CliRun Cli(const std::string& args) { return test::RunCli(dir_.Path(), args); }

  ScratchDir dir_;
};

TEST_F(ShapeAndScoreCli, ShapeArtRepeatsAndToneStaysTheDefault) {
  ASSERT_EQ(Cli("convert disc.bmp --block 8 --method shape --output a.txt").status, 0);
  ASSERT_EQ(Cli("convert disc.bmp --block 8 --method shape --output b.txt").status, 0);
  const std::string shape = ReadFile(dir_ / "a.txt");
  EXPECT_EQ(shape, ReadFile(dir_ / "b.txt"));
  EXPECT_EQ(std::count(shape.begin(), shape.end(), '\n'), 64 / 8);

  ASSERT_EQ(Cli("convert disc.bmp --block 8 --seed 7 --output t1.txt").status, 0);
  ASSERT_EQ(Cli("convert disc.bmp --block 8 --seed 7 --method tone --output t2.txt").status, 0);
  EXPECT_EQ(ReadFile(dir_ / "t1.txt"), ReadFile(dir_ / "t2.txt"));
  // Per pixel there is no shape to match: the tone method's art.
  ASSERT_EQ(Cli("convert disc.bmp --seed 7 --method shape --output p1.txt").status, 0);
  ASSERT_EQ(Cli("convert disc.bmp --seed 7 --output p2.txt").status, 0);
  EXPECT_EQ(ReadFile(dir_ / "p1.txt"), ReadFile(dir_ / "p2.txt"));

  const test::CliRun wrong = Cli("convert disc.bmp --method stroke");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("--method には tone, shape のどれかを指定してください"),
            std::string::npos);
}

TEST_F(ShapeAndScoreCli, ToneMappingAndEffortAreChosenByOptions) {
  auto art = [&](const std::string& args) {
    const test::CliRun run = Cli("convert disc.bmp --block 8 --output - " + args);
    EXPECT_EQ(run.status, 0) << args << ": " << run.err;
    return run.out;
  };
  // By shape the picture's own curve is the default; by tone the linear
  // mapping, the tone method's art as it always was.
  EXPECT_EQ(art("--method shape"), art("--method shape --tone auto"));
  EXPECT_NE(art("--method shape"), art("--method shape --tone linear"));
  EXPECT_EQ(art("--seed 3"), art("--seed 3 --tone linear"));
  EXPECT_NE(art("--seed 3"), art("--seed 3 --tone auto"));
  const std::string refined = art("--method shape --effort 2");
  EXPECT_EQ(refined, art("--method shape --effort 2"));
  EXPECT_EQ(std::count(refined.begin(), refined.end(), '\n'), 64 / 8);

  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"convert disc.bmp --tone bright", "--tone には auto, linear のどれか"},
      {"convert disc.bmp --method shape --effort 4", "--effort には 1, 2, 3 のどれか"},
      {"convert disc.bmp --effort x", "--effort"},
  };
  for (const Case& c : cases) {
    const test::CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
}

TEST_F(ShapeAndScoreCli, AOnePixelLineOnAFlatGroundSurvives) {
  // White, a line of one black pixel down column 10 of the cells and one
  // across line 2, in blocks of 12 pixels.
  Picture pic = Picture::Filled(240, 60, 0xFFFFFF);
  for (int y = 0; y < 60; ++y) pic.Set(126, y, 0);
  for (int x = 0; x < 240; ++x) pic.Set(x, 30, 0);
  WriteFile(dir_ / "lines.bmp", test::Bmp(pic, BmpKind::Bits24));
  const Bytes blank = Sj("　");
  for (const char* effort : {"1", "2", "3"}) {
    const test::CliRun run = Cli(
        std::string("convert lines.bmp --block 12 --method shape --output - --effort ") + effort);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 5u);
    // The last line holds the signature.
    for (size_t j = 0; j + 1 < lines.size(); ++j)
      for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(lines[j].substr(2 * i, 2) != blank, i == 10 || j == 2)
            << "effort " << effort << ", line " << j << ", column " << i;
  }
}

TEST_F(ShapeAndScoreCli, ALineAQuarterOfACellWideShowsBrightOnDarkAndDarkOnBright) {
  // A flat ground with a line three pixels wide down column 10 of the cells
  // and one across line 2, in blocks of 12 pixels: each cell the lines cross
  // takes another unit than the ground's, which is the same everywhere else
  // (blank paper where the ground is light). The pass that weighs the
  // structure up close may mix units on the ground, never the lines' units.
  struct Case {
    const char* what;
    uint32_t ground, line;
  } const cases[] = {{"bright on dark", 0x404040, 0xF0F0F0},
                     {"dark on bright", 0xD0D0D0, 0x101010}};
  for (const Case& c : cases) {
    Picture pic = Picture::Filled(240, 72, c.ground);
    for (int d = 0; d < 3; ++d) {
      for (int y = 0; y < 72; ++y) pic.Set(126 + d, y, c.line);
      for (int x = 0; x < 240; ++x) pic.Set(x, 30 + d, c.line);
    }
    WriteFile(dir_ / "lines.bmp", test::Bmp(pic, BmpKind::Bits24));
    for (const char* effort : {"1", "3"}) {
      const test::CliRun run = Cli(
          std::string("convert lines.bmp --block 12 --method shape --output - --effort ") + effort);
      ASSERT_EQ(run.status, 0) << run.err;
      const std::vector<std::string> lines = LinesOf(run.out);
      ASSERT_EQ(lines.size(), 6u) << c.what;  // the last ends in the signature
      // No unit of the lines is one of the ground's; cell by cell, the
      // ground is one unit.
      std::set<std::string> onLines, ground;
      for (size_t j = 0; j + 1 < lines.size(); ++j)
        for (size_t i = 0; i < 20; ++i)
          (i == 10 || j == 2 ? onLines : ground).insert(lines[j].substr(2 * i, 2));
      for (const std::string& unit : onLines)
        EXPECT_EQ(ground.count(unit), 0u) << c.what << ", effort " << effort;
      if (effort == std::string("1")) {
        EXPECT_EQ(ground.size(), 1u) << c.what;
        if (c.ground > c.line) {
          EXPECT_EQ(*ground.begin(), Sj("　")) << c.what;
        }
      }
    }
  }
}

TEST_F(ShapeAndScoreCli, ScoresArtAndDrawsWhereItDiffers) {
  ASSERT_EQ(Cli("convert disc.bmp --block 8 --method shape --output shape.txt").status, 0);
  WriteFile(dir_ / "blank.txt", [] {
    std::string art;
    for (int j = 0; j < 8; ++j) art += Sj("　　　　　　　　　　　　") + "\r\n";
    return art;
  }());
  auto figures = [&](const std::string& args) {
    const test::CliRun run = Cli("score disc.bmp " + args);
    EXPECT_EQ(run.status, 0) << args << ": " << run.err;
    double ssim = -2, fit = -2, corr = -2;
    EXPECT_EQ(std::sscanf(run.out.c_str(), "ssim=%lf fit=%lf corr=%lf\n", &ssim, &fit, &corr), 3)
        << run.out;
    return std::array<double, 3>{ssim, fit, corr};
  };
  const auto shape = figures("shape.txt --block 8"), blank = figures("blank.txt");
  EXPECT_GT(shape[1], blank[1]);
  EXPECT_GT(shape[2], 0.9);
  EXPECT_EQ(blank[2], 0);
  EXPECT_GT(figures("shape.txt --view far")[1], figures("shape.txt --view near")[1]);
  // A picture of the art as shown (a screenshot): the picture itself is its
  // own best likeness, from afar and close up.
  EXPECT_GT(figures("disc.bmp --lines 8")[1], 0.99);
  EXPECT_GT(figures("disc.bmp --lines 8 --view close")[1], 0.99);

  double ssim = 0, fit = 0, corr = 0, rank = 0;
  const test::CliRun ranked = Cli("score disc.bmp shape.txt --block 8 --rank");
  ASSERT_EQ(std::sscanf(ranked.out.c_str(), "ssim=%lf fit=%lf corr=%lf rank=%lf\n", &ssim, &fit,
                        &corr, &rank),
            4)
      << ranked.out;
  EXPECT_GT(rank, 0.5);
  EXPECT_LE(rank, 1);

  ASSERT_EQ(Cli("score disc.bmp shape.txt --heatmap where.png").status, 0);
  EXPECT_EQ(ReadFile(dir_ / "where.png").substr(0, 8), "\x89PNG\r\n\x1a\n");

  struct Case {
    const char* args;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"score disc.bmp shape.txt --view sideways", 2,
       "--view には far, near, close のどれかを指定してください"},
      {"score disc.bmp disc.bmp --lines 0", 2,
       "--lines には 1 から 4096 までの数を指定してください"},
      {"score disc.bmp disc.bmp --lines 4000", 1, "行数 4000 は画像の高さ"},
      {"score disc.bmp shape.txt --block 0", 2, "--block には正の整数を指定してください"},
      {"score disc.bmp", 2, "画像と文字絵を指定してください"},
      {"score disc.bmp none.txt", 1, "none.txt: ファイルがありません"},
      {"score none.bmp shape.txt", 1, "none.bmp: ファイルがありません"},
  };
  for (const Case& c : cases) {
    const test::CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
}

}  // namespace
}  // namespace mozaikan
