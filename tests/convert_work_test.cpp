#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "art/signing.h"
#include "art/text_pane.h"
#include "base/error.h"
#include "base/file_extensions.h"
#include "convert/work_job.h"
#include "convert_fixtures.h"
#include "table/glyph_random.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::BmpKind;
using test::Cell;
using test::JpegKind;
using test::LetterTable;
using test::Picture;
using test::ReadFile;
using test::Sj;
using test::WorkingDir;
using test::WriteFile;

const Bytes kSignature = Sj("＊霞草画舎");

using test::ErrorOf;

TEST(SignText, Cases) {
  struct Case {
    const char* what;
    std::string before, after;
  };
  const std::string sig = kSignature;
  for (const Case& c : {
           Case{"long last line keeps its length", "A0A0\r\n0123456789AB\r\n",
                "A0A0\r\n01" + sig + "\r\n"},
           Case{"exactly ten bytes", "0123456789\r\n", sig + "\r\n"},
           Case{"a short last line becomes the signature", "abcdef\r\n", sig + "\r\n"},
           Case{"empty lines go wherever they stand", "\r\nab\r\n\r\ncd\r\n\r\n\r\n",
                "ab\r\n" + sig + "\r\n"},
           Case{"already signed anywhere in the last line", "x\r\nab" + sig + "cd\r\n",
                "x\r\nab" + sig + "cd\r\n"},
           Case{"a signature on an earlier line does not count", sig + "\r\nabcdefghijkl\r\n",
                sig + "\r\nab" + sig + "\r\n"},
           Case{"the cut ignores character boundaries", "x" + Sj("あいうえおか") + "y\r\n",
                "x" + Sj("あ") + "\x82" + sig + "\r\n"},
           Case{"an empty pane gets the signature alone", "", sig},
           Case{"only empty lines", "\r\n\r\n\r\n", sig},
       }) {
    TextPane pane;
    pane.SetText(c.before);
    SignText(pane);
    EXPECT_EQ(pane.Text(), c.after) << c.what;
  }
}

TEST(ChangeExtension, Cases) {
  struct Case {
    const char* name;
    const char* ext;
    const char* result;
  };
  for (const Case& c :
       {Case{"cat.bmp", "txt", "cat.txt"}, Case{"my.cat.bmp", "txt", "my.txt"},
        Case{"C:\\old.pics\\cat.bmp", "txt", "C:\\old.txt"}, Case{"P_cat.bmp", "Jpg", "P_cat.Jpg"},
        Case{"jpg", "txt", ".txt"}, Case{"写真.jpeg", "txt", "写真.txt"},
        // A path is cut in the file's own name; its folder stays.
        Case{"./cat.bmp", "txt", "./cat.txt"},
        Case{"../old.pics/my.cat.jpg", "txt", "../old.pics/my.txt"},
        Case{"photos.d/jpg", "txt", "photos.d/.txt"}})
    EXPECT_EQ(ChangeExtension(Sj(c.name), c.ext), Sj(c.result)) << c.name;
}

// The picture the window holds before the command: a view of this size.
constexpr int kHeldWidth = 169;

// Runs the Work command in a scratch folder made the working folder: nothing
// when it does not apply, else the job run and handed over at once.
class WorkCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { picture_.Width = kHeldWidth; }

  bool Work(const Bytes& name, int32_t blockSize) {
    ArtRequest request;
    request.table = &table_;
    request.blockSize = blockSize;
    WorkJob job(name, request, random_);
    if (!job.Applies()) return false;
    job.Run(nullptr);
    job.Commit(pane_, picture_, random_);
    return true;
  }
  bool Exists(const std::string& name) { return access((dir_ / name).c_str(), F_OK) == 0; }
  std::string Read(const std::string& name) { return ReadFile(dir_ / name); }

  WorkingDir dir_;
  GlyphTable table_ = LetterTable(4);
  GlyphRandom random_{1};
  TextPane pane_;
  SourcePicture picture_;
};

TEST_F(WorkCommandTest, GridOfEachBlockSize) {
  WriteFile(dir_ / "cat.bmp", test::Bmp(Picture::Filled(20, 10, 0xFFFFFF), BmpKind::Bits24));
  struct Case {
    int32_t blockSize;
    int lines, lineBytes;  // lines 0: the file is the signature alone
  };
  for (const Case& c : {Case{1, 10, 40}, Case{2, 5, 20}, Case{3, 3, 12}, Case{11, 0, 0},
                        Case{0, 0, 0}, Case{-2, 0, 0}, Case{250, 0, 0}}) {
    ASSERT_TRUE(Work("cat.bmp", c.blockSize));
    const std::string text = Read("cat.txt");
    if (c.lines == 0) {
      EXPECT_EQ(text, kSignature) << c.blockSize;
      continue;
    }
    std::string line, expected;
    for (int i = 0; i < c.lineBytes / 2; ++i) line += Cell(0, 0);
    for (int i = 0; i < c.lines - 1; ++i) expected += line + "\r\n";
    expected += line.substr(0, line.size() - 10) + kSignature + "\r\n";
    EXPECT_EQ(text, expected) << c.blockSize;
    EXPECT_TRUE(picture_.IsRaster);
    EXPECT_EQ(picture_.Width, 20);
  }
}

TEST_F(WorkCommandTest, NothingHappensWithoutAFile) {
  WriteFile(dir_ / "cat.bmp", test::Bmp(Picture::Filled(4, 4, 0), BmpKind::Bits24));
  ASSERT_EQ(mkdir((dir_ / "folder.bmp").c_str(), 0755), 0);
  for (const char* name : {"missing.bmp", "folder.bmp", "*.bmp", "c?t.bmp", ""}) {
    pane_.SetText("untouched\r\n");
    EXPECT_FALSE(Work(name, 1)) << name;
    EXPECT_EQ(pane_.Text(), "untouched\r\n") << name;
    EXPECT_EQ(picture_.Width, kHeldWidth) << name;
  }
  EXPECT_FALSE(Exists("missing.txt"));
  EXPECT_FALSE(Exists(".txt"));
}

TEST_F(WorkCommandTest, NamesOfTheSavedFile) {
  const std::string jpeg = test::Jpeg(Picture::Filled(8, 8, 0), JpegKind::Colour);
  WriteFile(dir_ / "my.cat.bmp", test::Bmp(Picture::Filled(8, 1, 0), BmpKind::Bits24));
  WriteFile(dir_ / "jpg", jpeg);
  ASSERT_TRUE(Work("my.cat.bmp", 1));
  EXPECT_EQ(Read("my.txt"), "E0E0E0" + kSignature + "\r\n");
  ASSERT_TRUE(Work("jpg", 8));
  EXPECT_EQ(Read(".txt"), kSignature + "\r\n");  // one cell: its line becomes the signature
}

TEST_F(WorkCommandTest, FailuresLeaveTheirState) {
  WriteFile(dir_ / "cat.bmp", test::Bmp(Picture::Filled(4, 2, 0), BmpKind::Bits24));
  WriteFile(dir_ / "bad.bmp", "not a bitmap");
  WriteFile(dir_ / "photo.big.jpg", test::Jpeg(Picture::Filled(8, 8, 0), JpegKind::Colour));
  ASSERT_TRUE(Work("cat.bmp", 1));
  const QImage catImage = picture_.Display;

  // Loading fails: the pane is cleared, the picture stays, nothing is written.
  EXPECT_EQ(ErrorOf([&] { Work("bad.bmp", 1); }), "ビットマップイメージが不正です");
  EXPECT_EQ(pane_.Count(), 0);
  EXPECT_EQ(picture_.Display, catImage);
  EXPECT_FALSE(Exists("bad.txt"));

  // Not a raster: the picture is replaced, the mode fails at its first pixel.
  EXPECT_EQ(ErrorOf([&] { Work("photo.big.jpg", 1); }),
            "ビットマップを持っている時のみイメージの変更が可能です");
  EXPECT_FALSE(picture_.IsRaster);
  EXPECT_EQ(picture_.Width, 8);
  EXPECT_EQ(pane_.Count(), 0);
  EXPECT_FALSE(Exists("photo.txt"));
  // ...unless its grid has no cell: then the signature alone is saved.
  EXPECT_TRUE(Work("photo.big.jpg", 9));
  EXPECT_EQ(Read("photo.txt"), kSignature);

  // The mode fails: its lines stay unsigned, the old file stays.
  table_ = LetterTable(0);
  EXPECT_EQ(ErrorOf([&] { Work("cat.bmp", 2); }), "0 による浮動小数点数除算");
  EXPECT_EQ(Read("cat.txt"), "E0E0E0E0\r\n" + kSignature + "\r\n");

  // The file cannot be created: the signed text stays in the pane.
  table_ = LetterTable(4);
  ASSERT_EQ(unlink((dir_ / "cat.txt").c_str()), 0);
  ASSERT_EQ(mkdir((dir_ / "cat.txt").c_str(), 0755), 0);
  EXPECT_EQ(ErrorOf([&] { Work("cat.bmp", 1); }), "ファイル cat.txt を作成できません");
  EXPECT_EQ(pane_.Text(), "E0E0E0E0\r\n" + kSignature + "\r\n");
}

TEST_F(WorkCommandTest, EmptyRowsAreRemovedBeforeSigning) {
  // White cells find no candidate: the white rows become empty lines, which
  // go before the signature is written over the last remaining line.
  Picture pic = Picture::Filled(6, 4, 0xFFFFFF);
  for (int x = 0; x < 6; ++x) pic.Set(x, 1, 0);
  pic.Set(0, 3, 0);
  WriteFile(dir_ / "cat.bmp", test::Bmp(pic, BmpKind::Bits24));
  table_.Candidates[0][0].clear();
  ASSERT_TRUE(Work("cat.bmp", 1));
  EXPECT_EQ(Read("cat.txt"), "E0E0E0E0E0E0\r\n" + kSignature + "\r\n");
}

}  // namespace
}  // namespace mozaikan
