// Hostile inputs: pictures, tables and outputs that a user may be handed or
// run into. Each must end in the program's clear message (or a normal result),
// never in a crash, a hang, unbounded memory or a damaged file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>

#include "test_support.h"

namespace mozaikan {
namespace {

using test::ScratchDir;

const std::string kBad = std::string(MOZAIKAN_TEST_DATA) + "/bad/";

// A two-row table whose every cell holds one unit.
const char kTable[] =
    "0,\x81\x40,\x81\x40,\x81\x40,\x81\x40,\x81\x40,\x81\x40,\x81\x40,\x81\x40,\x81\x40\r\n"
    "1,\x88\x9f,\x88\x9f,\x88\x9f,\x88\x9f,\x88\x9f,\x88\x9f,\x88\x9f,\x88\x9f,\x88\x9f\r\n";

// Limits that keep a runaway load from taking the machine: 4 GB of address
// space (not under the sanitizers, which reserve far more) and 60 s of CPU.
std::string Limits() {
  return std::getenv("MOZAIKAN_SANITIZED") ? "ulimit -t 60;" : "ulimit -t 60; ulimit -v 4000000;";
}

class Hardening : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteFile(dir_ / "T.dll", kTable); }
  void Copy(const std::string& name) { test::WriteFile(dir_ / name, test::ReadFile(kBad + name)); }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    const std::string listing = dir_ / ".listing";
    std::system(("ls -A '" + dir_.Path() + "' > '" + listing + "'").c_str());
    std::istringstream in(test::ReadFile(listing));
    for (std::string line; std::getline(in, line);)
      if (line != ".listing") names.insert(line);
    return names;
  }
  ScratchDir dir_;
};

TEST_F(Hardening, HostilePicturesEndInAMessageOrAPicture) {
  struct Case {
    const char* file;
    int status;           // 1: refused, 0: loaded
    std::string message;  // start of the last line on standard error when refused
  };
  const Case cases[] = {
      {"empty.bmp", 1, "ビットマップイメージが不正です"},
      {"junk.bmp", 1, "ビットマップイメージが不正です"},
      {"zero-width.bmp", 1, "ビットマップイメージが不正です"},
      {"header-only-huge.bmp", 1, "ビットマップイメージが不正です"},
      {"header-only-wide.bmp", 1, "ビットマップイメージが不正です"},
      {"palette-count-overflow.bmp", 1, "ビットマップイメージが不正です"},
      {"png-named.bmp", 1, "ビットマップイメージが不正です"},  // the name decides the kind
      {"offset-past-end.bmp", 0, ""},
      {"truncated-pixels.bmp", 0, ""},  // the missing rows are filled in
      {"rle8-overrun.bmp", 0, ""},
      {"empty.jpg", 1, "JPEG エラー #"},
      {"junk.jpg", 1, "JPEG エラー #"},
      {"header-only-huge.jpg", 1, "JPEG エラー #"},
      {"exif-count-overflow.jpg", 0, ""},  // the entries past the end are not read
      {"junk.png", 1, "PNG イメージが不正です"},
      {"truncated.png", 1, "PNG イメージが不正です"},
      {"header-only-huge.png", 1, "画像が大きすぎます"},
      {"exif-past-end.png", 0, ""},  // upright as stored
      {"junk.gif", 1, "GIF イメージが不正です"},
      {"header-only-huge.gif", 1, "画像が大きすぎます"},
      {"junk.tif", 1, "TIFF イメージが不正です"},
      {"header-only-huge.tif", 1, "画像が大きすぎます"},
      {"directory-count-overflow.tif", 1, "TIFF イメージが不正です"},
      {"junk.webp", 1, "WebP イメージが不正です"},
      {"header-only-huge.webp", 1, "画像が大きすぎます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Copy(c.file);
    test::WriteFile(dir_ / "out.txt", "old");
    const auto before = Files();
    const auto run = test::RunCli(
        dir_.Path(), std::string("convert ") + c.file + " --table T.dll --output out.txt --seed 1",
        "", Limits());
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status == 1) {
      // The picture's name, then why it was refused.
      EXPECT_EQ(run.Message().rfind(std::string(c.file) + ": ", 0), 0u) << run.Message();
      EXPECT_NE(run.Message().find(c.message), std::string::npos) << run.Message();
      EXPECT_EQ(test::ReadFile(dir_ / "out.txt"), "old");
    } else {
      // A loaded picture converts the same way every time.
      const std::string first = test::ReadFile(dir_ / "out.txt");
      test::RunCli(dir_.Path(),
                   std::string("convert ") + c.file + " --table T.dll --output out.txt --seed 1");
      EXPECT_EQ(test::ReadFile(dir_ / "out.txt"), first);
    }
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(Hardening, HostileTablesAreRefusedWithTheirCause) {
  struct Case {
    const char* file;
    std::string message;
  };
  const Case cases[] = {
      {"102-lines.dll", "グリフ表は 101 行までです（102 行あります）"},
      {"density-overflow.dll",
       "--table density-overflow.dll: グリフ表ではありません（'4294967296' は整数ではありません）"},
      {"junk-table.dll", ""},  // its first field, whatever it is, is not an integer
  };
  test::WriteFile(dir_ / "pic.bmp", test::ReadFile(kBad + "truncated-pixels.bmp"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Copy(c.file);
    const auto run =
        test::RunCli(dir_.Path(), std::string("convert pic.bmp --table ") + c.file, "", Limits());
    EXPECT_EQ(run.status, 1);
    if (c.message.empty())
      EXPECT_NE(run.Message().find("は整数ではありません"), std::string::npos) << run.Message();
    else
      EXPECT_EQ(run.Message(), c.message.find("--table") == 0
                                   ? c.message
                                   : "--table " + std::string(c.file) + ": " + c.message);
    EXPECT_FALSE(std::ifstream(dir_ / "pic.txt").good());
  }
}

TEST_F(Hardening, LoneLeadBytesInATableKeepTheirBytes) {
  // A cell of one lone lead byte gives that byte, drawn into the art as it is.
  test::WriteFile(dir_ / "odd.dll",
                  "0,\x81,\x81,\x81,\x81,\x81,\x81,\x81,\x81,\x81\r\n1,a,b,,,,,,,\r\n");
  test::WriteFile(dir_ / "white.bmp", test::ReadFile(kBad + "truncated-pixels.bmp"));
  const auto run =
      test::RunCli(dir_.Path(), "convert white.bmp --table odd.dll --output - --seed 1");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find('\x81'), std::string::npos);
}

TEST_F(Hardening, AFullDiskLeavesTheOldFileWholeAndNoTemporaryFile) {
  // A file size limit of 8 KB stands for a full disk: writing past it fails
  // with EFBIG, as the program ignores the signal the limit raises.
  test::WriteFile(dir_ / "pic.bmp", test::ReadFile(kBad + "truncated-pixels.bmp"));
  test::WriteFile(dir_ / "pic.txt", "the old art");
  const auto before = Files();
  const auto run = test::RunCli(dir_.Path(), "convert pic.bmp --table T.dll", "", "ulimit -f 8;");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.Message(), "pic.txt: ストリームへの書き込みエラー");
  EXPECT_EQ(test::ReadFile(dir_ / "pic.txt"), "the old art");
  EXPECT_EQ(Files(), before);
}

TEST_F(Hardening, UnwritableOutputPlacesAreRefused) {
  test::WriteFile(dir_ / "pic.bmp", test::ReadFile(kBad + "truncated-pixels.bmp"));
  // The window's message, and why.
  const std::pair<std::string, std::string> targets[] = {
      {"missing/art.txt", "フォルダ missing がありません"},
      {"pic.bmp/art.txt", "pic.bmp はフォルダではありません"},
      {"/proc/mozaikan-art.txt", ""},
  };
  for (const auto& [target, why] : targets) {
    SCOPED_TRACE(target);
    const auto run =
        test::RunCli(dir_.Path(), "convert pic.bmp --table T.dll --output '" + target + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.Message().rfind("ファイル " + target + " を作成できません", 0), 0u)
        << run.Message();
    EXPECT_NE(run.Message().find(why), std::string::npos) << run.Message();
  }
}

}  // namespace
}  // namespace mozaikan
