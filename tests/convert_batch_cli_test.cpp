// mozaikan-cli convert with several pictures: workers, output folder, failures.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "cli_process.h"
#include "convert_fixtures.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::BmpKind;
using test::JpegKind;
using test::Picture;
using test::ReadFile;
using test::ScratchDir;
using test::WriteFile;

// Four candidates in every cell, so that every cell draws from the generator.
std::string FourCandidateTable(int maxRow) {
  // Each row is its number followed by nine comma-separated cells, and cell c is test::Cell(r, c)
  // with the three extra candidates a, b and c, each suffixed by the digit of c. For example, row
  // 2, column 3 ends in "a3b3c3".
  std::string table;
  for (int r = 0; r <= maxRow; ++r) {
    table += std::to_string(r);
    for (int c = 0; c < 9; ++c)
      table +=
          "," + test::Cell(r, c) + "a" + char('0' + c) + "b" + char('0' + c) + "c" + char('0' + c);
    // Rows end in CR LF, as the table lines written elsewhere in these tests do.
    table += "\r\n";
  }
  return table;
}

// Each pixel comes from the next linear congruential state, shifted right by 8 and masked to 24
// bits. The same seed always gives the same picture, so a single run and a batch see identical
// input.
Picture Noise(int width, int height, uint32_t seed) {
  Picture pic = Picture::Filled(width, height, 0);
  for (uint32_t& p : pic.pixels) p = (seed = seed * 1103515245 + 12345) >> 8 & 0xFFFFFF;
  return pic;
}

// No test passes --table, so the MSG.dll written in SetUp is the table every run reads.
class ConvertBatchCli : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_ / "MSG.dll", FourCandidateTable(6));
    mkdir((dir_ / "in").c_str(), 0755);
    mkdir((dir_ / "out").c_str(), 0755);
    WriteFile(dir_ / "in/a.bmp", test::Bmp(Noise(37, 21, 1), BmpKind::Bits24));
    WriteFile(dir_ / "in/b.jpg", test::Jpeg(Noise(48, 40, 2), JpegKind::Colour));
    // The upper-case .JPEG extension must still be read as a JPEG, and its art is named c.txt.
    WriteFile(dir_ / "in/c.JPEG", test::Jpeg(Noise(33, 17, 3), JpegKind::Grey));
    WriteFile(dir_ / "in/bad.jpg", "not a JPEG");
    // bad.txt is the name bad.jpg's art would take beside it; the failure test checks that this
    // "old" content is left alone.
    WriteFile(dir_ / "in/bad.txt", "old");
  }
  test::CliRun Cli(const std::string& args) { return test::RunCli(dir_.Path(), args); }
  std::string Read(const std::string& name) { return ReadFile(dir_ / name); }
  bool Exists(const std::string& name) { return access((dir_ / name).c_str(), F_OK) == 0; }

  ScratchDir dir_;
};

// For every block size and worker count, each batch art must equal the art of the same picture
// converted alone with the same seed. So the generator's draws for one picture do not depend on
// the other pictures or on which worker ran it.
TEST_F(ConvertBatchCli, EachPictureGetsTheArtItGetsAlone) {
  const char* const pictures[] = {"in/a.bmp", "in/b.jpg", "in/c.JPEG"};
  const char* const outputs[] = {"a.txt", "b.txt", "c.txt"};
  for (const char* block : {"1", "2", "5"}) {
    for (const char* jobs : {"1", "2", "3"}) {
      const std::string options = std::string(" --block ") + block + " --seed 77";
      const test::CliRun r =
          Cli(std::string("convert in/a.bmp in/b.jpg in/c.JPEG --output-dir out --jobs ") + jobs +
              options);
      ASSERT_EQ(r.status, 0) << r.err;
      // With no failures, standard error holds only the closing count line: 3 converted, 0 failed,
      // 0 left.
      EXPECT_EQ(r.err, "変換 3 枚、失敗 0 枚、未処理 0 枚\n");
      for (int i = 0; i < 3; ++i) {
        const test::CliRun alone =
            Cli(std::string("convert ") + pictures[i] + options + " --output -");
        ASSERT_EQ(alone.status, 0) << alone.err;
        // More than 20 bytes proves a real art came out, so an empty single run cannot match an
        // empty batch file.
        EXPECT_GT(alone.out.size(), 20u);
        EXPECT_EQ(Read(std::string("out/") + outputs[i]), alone.out)
            << pictures[i] << " block " << block << " jobs " << jobs;
      }
    }
  }
  // Without a folder each art lies beside its picture, named as a single run names it.
  ASSERT_EQ(Cli("convert in/a.bmp in/b.jpg --seed 77 --block 5").status, 0);
  // out/ still holds the last loop pass (block 5, jobs 3, seed 77), which used the same options as
  // this run.
  EXPECT_EQ(Read("in/a.txt"), Read("out/a.txt"));
  EXPECT_EQ(Read("in/b.txt"), Read("out/b.txt"));
}

TEST_F(ConvertBatchCli, AFailingPictureIsNamedAndTheOthersConvert) {
  const test::CliRun r =
      Cli("convert in/bad.jpg in/a.bmp in/missing.bmp in/b.jpg --jobs 2 --output-dir out");
  // Status 1 means at least one picture failed even though others converted.
  EXPECT_EQ(r.status, 1);
  // Each failure on a line of its own, by name; no progress line off a terminal.
  EXPECT_NE(r.err.find("in/bad.jpg: JPEG ではありません（JPEG エラー #"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("in/missing.bmp: ファイルがありません\n"), std::string::npos) << r.err;
  // The run ends with a count.
  EXPECT_EQ(r.Message(), "変換 2 枚、失敗 2 枚、未処理 0 枚") << r.err;
  EXPECT_EQ(r.err.find('\r'), std::string::npos);
  // Both good pictures are written despite the failures listed before and between them.
  EXPECT_TRUE(Exists("out/a.txt"));
  EXPECT_TRUE(Exists("out/b.txt"));
  EXPECT_FALSE(Exists("out/bad.txt"));
  EXPECT_FALSE(Exists("out/missing.txt"));
  // Output went to out/, so the "old" bad.txt beside the picture stays as it was.
  EXPECT_EQ(Read("in/bad.txt"), "old");

  // A folder that cannot be made fails the run, leaving nothing.
  const test::CliRun none = Cli("convert in/a.bmp in/b.jpg --output-dir in/a.bmp/art");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.Message(),
            "フォルダ in/a.bmp/art を作成できません（in/a.bmp はフォルダではありません）")
      << none.err;
  // No art falls back to the picture's own folder when the output folder fails.
  EXPECT_FALSE(Exists("in/a.txt"));
}

// Ctrl+C stops the batch between pictures: the pictures under way are
// written whole, no other is started, no temporary file is left, and the
// run says so with its count.
TEST_F(ConvertBatchCli, CtrlCStopsBetweenPicturesWithEveryFileWhole) {
  // Many pictures keep the batch busy long enough for the signal to land mid-run.
  constexpr int kPictures = 400;
  for (int i = 0; i < kPictures; ++i) {
    const std::string name = "in/p" + std::to_string(i) + ".jpg";
    if (i == 0) WriteFile(dir_ / name, test::Jpeg(Noise(160, 120, 9), JpegKind::Colour));
    // Hard links give every picture the bytes of p0.jpg, so every finished art must equal p0's
    // art.
    if (i > 0) link((dir_ / "in/p0.jpg").c_str(), (dir_ / name).c_str());
  }
  // Interrupted once the first art is written.
  std::vector<std::string> args = {"convert"};
  for (int i = 0; i < kPictures; ++i) args.push_back("in/p" + std::to_string(i) + ".jpg");
  // One worker converts one picture at a time, so an interrupt stops with few pictures done.
  for (const char* option : {"-j", "1", "--seed", "1", "--output-dir", "out"})
    args.push_back(option);
  int output = -1;
  const pid_t pid = test::StartCli(dir_.Path(), args, &output);
  ASSERT_GT(pid, 0);
  while (!Exists("out/p0.txt")) usleep(10000);
  kill(pid, SIGINT);
  const std::string said = test::Drain(output);
  int status = 0;
  waitpid(pid, &status, 0);
  // The interrupted run must exit normally with status 130, not die from the signal.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << status;
  EXPECT_NE(said.find("中断しました: 変換 "), std::string::npos) << said;
  const std::map<std::string, std::string> out = test::FilesIn(dir_ / "out");
  // Fewer arts than pictures shows that the remaining pictures were never started.
  EXPECT_LT(out.size(), static_cast<size_t>(kPictures));
  const std::string whole = Read("out/p0.txt");
  // Every file left in out, whatever its name, must equal the whole p0 art, so a partly written
  // art or a stray temporary file fails here.
  for (const auto& [name, art] : out) EXPECT_EQ(art, whole) << name;
}

// Each line is refused with status 2 and the usage text. The lines cover two pictures with
// --output, --output together with --output-dir, zero jobs, jobs that are not a number, and an
// empty folder name.
TEST_F(ConvertBatchCli, UsageErrors) {
  for (const char* usage :
       {"convert in/a.bmp in/b.jpg --output x.txt",
        "convert in/a.bmp --output x.txt --output-dir out", "convert in/a.bmp in/b.jpg --jobs 0",
        "convert in/a.bmp --jobs two", "convert in/a.bmp --output-dir ''"}) {
    const test::CliRun r = Cli(usage);
    EXPECT_EQ(r.status, 2) << usage;
    EXPECT_NE(r.err.find("使い方:"), std::string::npos) << usage;
  }
  // Refused runs write nothing, neither the named output nor art beside the picture.
  EXPECT_FALSE(Exists("x.txt"));
  EXPECT_FALSE(Exists("in/a.txt"));
}

}  // namespace
}  // namespace mozaikan
