// mozaikan-cli render and print, run as a user runs them.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/file_system.h"
#include "output/art_image.h"
#include "output_test_support.h"

namespace mozaikan {
namespace {

using test::LastLine;
using test::RunCli;
using test::ScratchDir;

// No print service: printing finds no default printer.
const char kNoPrintService[] = "CUPS_SERVER=/nonexistent/cups.sock LPDEST= PRINTER=";

// Builds rows lines of cols copies of one unit in CP932, each line ended by CRLF; Lines(2, 2, "木")
// gives two 4-byte lines with "\r\n" after each.
std::string Lines(int cols, int rows, const std::string& unitUtf8) {
  std::string line;
  for (int c = 0; c < cols; ++c) line += Cp932FromUtf8(unitUtf8);
  std::string text;
  for (int r = 0; r < rows; ++r) text += line + "\r\n";
  return text;
}

QImage LoadPicture(const std::string& path) {
  // The GUI application is made first so that QImage can decode here; a file that fails to load
  // gives a null image, whose size 0x0 fails the size checks.
  test::EnsureGuiApplication();
  return QImage(QString::fromStdString(path));
}

// The default name keeps what comes before the first dot, so "my.cat.txt" gives "P_my.Jpg"; 40 x
// 30 units is wider than tall and gives a 1280 x 960 picture.
TEST(RenderCommand, SavesTheSignedArtBesideTheTextAndLeavesTheTextAlone) {
  ScratchDir dir;
  const std::string text = Lines(40, 30, "木");
  test::WriteFile(dir / "my.cat.txt", text);
  const test::CliResult r = RunCli(dir, "render my.cat.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(LoadPicture(dir / "P_my.Jpg").size(), QSize(1280, 960));
  EXPECT_EQ(test::ReadFile(dir / "my.cat.txt"), text);
}

TEST(RenderCommand, OutputNamesTheFileAndTallTextsArePortrait) {
  ScratchDir dir;
  // 31 lines of 30 units is taller than wide, so the picture turns to 960 x 1280.
  test::WriteFile(dir / "tall.txt", Lines(30, 31, "木"));
  const test::CliResult r = RunCli(dir, "render tall.txt --output out.jpeg");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(LoadPicture(dir / "out.jpeg").size(), QSize(960, 1280));
  EXPECT_FALSE(FileExists(NameFromOs(dir / "P_tall.Jpg")));
}

TEST(RenderCommand, APngNameWritesTheRasterLosslessly) {
  test::EnsureGuiApplication();
  ScratchDir dir;
  const std::string text = Lines(12, 9, "木") + Lines(12, 1, "あ");
  test::WriteFile(dir / "a.txt", text);
  const test::CliResult r = RunCli(dir, "render a.txt --output Art.PNG");
  ASSERT_EQ(r.status, 0) << r.err;
  // The first 8 bytes must be the PNG signature, whatever case the ".PNG" name is in.
  EXPECT_EQ(test::ReadFile(dir / "Art.PNG").substr(0, 8), "\x89PNG\r\n\x1A\n");
  // The expected raster is drawn in this process from the same text; both sides go to RGB32 so
  // that only their pixels are compared.
  TextPane pane;
  pane.SetText(text);
  ArtImage picture;
  picture.Render(pane);
  EXPECT_EQ(LoadPicture(dir / "Art.PNG").convertToFormat(QImage::Format_RGB32),
            picture.Raster().convertToFormat(QImage::Format_RGB32));
}

TEST(RenderCommand, Failures) {
  ScratchDir dir;
  test::CliResult r = RunCli(dir, "render missing.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(LastLine(r.err), "missing.txt: ファイルがありません");
  EXPECT_FALSE(FileExists(NameFromOs(dir / "P_missing.Jpg")));

  test::WriteFile(dir / "a.txt", Lines(2, 2, "木"));
  r = RunCli(dir, "render a.txt --output no/such/folder.jpg");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(LastLine(r.err),
            "ファイル no/such/folder.jpg を作成できません（フォルダ no/such がありません）");

  // Wrong use exits with 2: no file, two files or an unknown option, unlike the file errors above,
  // which exit with 1.
  EXPECT_EQ(RunCli(dir, "render").status, 2);
  EXPECT_EQ(RunCli(dir, "render a.txt b.txt").status, 2);
  EXPECT_EQ(RunCli(dir, "render a.txt --bogus").status, 2);
}

// Anything but an OK answer, or no answer at all, cancels; OK goes on to the
// printer, of which there is none here.
TEST(PrintCommand, AsksFirstAndReportsAMissingPrinter) {
  ScratchDir dir;
  test::WriteFile(dir / "art.txt", Lines(4, 3, "木"));
  struct Case {
    std::string args, input;
    int status;
    std::string lastLine;
  };
  const std::string noPrinter = "通常使うプリンタが設定されていません。";
  // No input is treated as a refusal, "OK\r\n" as a yes, and --yes skips the question.
  const Case cases[] = {
      {"print art.txt", "", 1, "印刷を中止しました。"},
      {"print art.txt", "n\n", 1, "印刷を中止しました。"},
      {"print art.txt", "y\n", 1, noPrinter},
      {"print art.txt", "OK\r\n", 1, noPrinter},
      {"print art.txt --yes", "", 1, noPrinter},
      {"print missing.txt --yes", "", 1, "missing.txt: ファイルがありません"},
      {"print", "", 2, ""},
  };
  for (const Case& c : cases) {
    // kNoPrintService points printing at a socket that does not exist and empties the printer
    // variables, so each yes ends in the missing-printer message.
    const test::CliResult r = RunCli(dir, c.args, c.input, kNoPrintService);
    EXPECT_EQ(r.status, c.status) << c.args << " <" << c.input << "> " << r.err;
    if (!c.lastLine.empty()) {
      EXPECT_EQ(LastLine(r.err), c.lastLine) << c.args << " <" << c.input;
    }
    // The question goes to stderr, so it is looked for there; a run with --yes or a usage error
    // never asks.
    const bool asked = r.err.find("印刷しますか？") != std::string::npos;
    EXPECT_EQ(asked, c.status != 2 && c.args.find("--yes") == std::string::npos) << c.args;
  }
  EXPECT_EQ(test::ReadFile(dir / "art.txt"), Lines(4, 3, "木"));
}

}  // namespace
}  // namespace mozaikan
