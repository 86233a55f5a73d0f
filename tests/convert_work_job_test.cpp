#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "art/text_pane.h"
#include "base/error.h"
#include "base/file_extensions.h"
#include "base/progress.h"
#include "convert/work_job.h"
#include "convert_fixtures.h"
#include "table/glyph_random.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::BmpKind;
using test::JpegKind;
using test::LetterTable;
using test::Picture;
using test::WorkingDir;

// A picture whose cells differ, so that a lost or repeated row shows.
Picture Gradient(int width, int height) {
  Picture pic = Picture::Filled(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t v = static_cast<uint32_t>((x * 37 + y * 71) % 256);
      pic.Set(x, y, v << 16 | ((255 - v) << 8) | (v / 2));
    }
  return pic;
}

// What the window holds around the Work command: the pane, the picture, the
// generator's next draw and the text file beside the picture.
struct State {
  std::string paneText, file;
  bool raster;
  int width, height;
  uint32_t nextDraw;
  std::string error;

  bool operator==(const State& o) const {
    return paneText == o.paneText && file == o.file && raster == o.raster && width == o.width &&
           height == o.height && nextDraw == o.nextDraw && error == o.error;
  }
};

class WorkJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFile(dir_ / "cat.bmp", test::Bmp(Gradient(9, 7), BmpKind::Bits24));
    test::WriteFile(dir_ / "dog.jpg", test::Jpeg(Gradient(10, 6), JpegKind::Colour));
    test::WriteFile(dir_ / "bad.bmp", "BM not a picture");
  }

  // The window's state before the command: art of an earlier run, a shown
  // picture and text files of an earlier run.
  void Reset() {
    pane_.SetText("earlier art\r\n");
    picture_ = SourcePicture();
    picture_.Width = 169;
    picture_.Height = 161;
    random_.Seed(7);
    for (const char* name : {"cat.txt", "dog.txt", "bad.txt"})
      test::WriteFile(dir_ / name, "earlier file");
  }

  State Snapshot(const Bytes& name, std::string error) {
    GlyphRandom next = random_;
    return {pane_.Text(),      test::ReadFile(dir_ / ChangeExtension(name, "txt")),
            picture_.IsRaster, picture_.Width,
            picture_.Height,   next.Below(1u << 31),
            std::move(error)};
  }

  static ArtRequest Request(int32_t blockSize, const GlyphTable& table) {
    ArtRequest request;
    request.table = &table;
    request.blockSize = blockSize;
    return request;
  }

  // The command as a job watched by progress, handed over unless cancelled.
  State RunJob(const Bytes& name, int32_t blockSize, const GlyphTable& table, Progress& progress) {
    Reset();
    WorkJob job(name, Request(blockSize, table), random_);
    std::string error;
    try {
      job.Run(&progress);
      error = test::ErrorOf([&] { job.Commit(pane_, picture_, random_); });
    } catch (const WorkCancelled&) {
      error = "cancelled";
    }
    return Snapshot(name, error);
  }

  State RunCommand(const Bytes& name, int32_t blockSize, const GlyphTable& table) {
    Reset();
    // The command runs the job and hands it over at once.
    const std::string error = test::ErrorOf([&] {
      WorkJob job(name, Request(blockSize, table), random_);
      job.Run(nullptr);
      job.Commit(pane_, picture_, random_);
    });
    return Snapshot(name, error);
  }

  WorkingDir dir_;
  TextPane pane_;
  SourcePicture picture_;
  GlyphRandom random_{7};
};

TEST_F(WorkJobTest, WatchedJobLeavesWhatTheCommandLeaves) {
  const GlyphTable letters = LetterTable(6);
  GlyphTable noRows;
  noRows.MaxRow = -1;
  struct Case {
    const char* name;
    int32_t blockSize;
    const GlyphTable& table;
  };
  for (const Case& c :
       {Case{"cat.bmp", 1, letters}, Case{"cat.bmp", 2, letters}, Case{"cat.bmp", 3, letters},
        Case{"dog.jpg", 4, letters}, Case{"dog.jpg", 0, letters}, Case{"cat.bmp", 1, noRows},
        Case{"bad.bmp", 2, letters}}) {
    Progress progress;
    const State watched = RunJob(c.name, c.blockSize, c.table, progress);
    const State plain = RunCommand(c.name, c.blockSize, c.table);
    EXPECT_TRUE(watched == plain) << c.name << " " << c.blockSize << ": " << watched.error;
    EXPECT_NE(plain.error, "cancelled");
  }
}

TEST_F(WorkJobTest, CancelAtAnyCountLeavesEverythingAsItWas) {
  Reset();
  const State before = Snapshot("cat.bmp", "cancelled");
  const GlyphTable table = LetterTable(6);
  for (int32_t blockSize : {1, 2, 3}) {
    // The job counts: the load, the start of the rows, each row read, and the
    // save. Cancel at each count in turn; past the last one it completes.
    bool completed = false;
    for (int cancelAt = 1; !completed; ++cancelAt) {
      Progress progress;
      int counts = 0;
      progress.SetPump(
          [&] {
            if (++counts == cancelAt) progress.Cancel();
          },
          std::chrono::nanoseconds(0));
      const State after = RunJob("cat.bmp", blockSize, table, progress);
      completed = after.error != "cancelled";
      if (!completed)
        EXPECT_TRUE(after == before) << "block " << blockSize << ", count " << cancelAt;
      else
        EXPECT_TRUE(after == RunCommand("cat.bmp", blockSize, table)) << blockSize;
      ASSERT_LT(cancelAt, 20);
    }
  }
}

TEST_F(WorkJobTest, ProgressCountsTheRowsOfThePicture) {
  Progress progress;
  int64_t largestTotal = 0, lastDone = -1;
  bool ordered = true;
  progress.SetPump(
      [&] {
        largestTotal = std::max(largestTotal, progress.Total());
        if (progress.Total() == 7) {
          ordered = ordered && progress.Done() >= lastDone;
          lastDone = progress.Done();
        }
      },
      std::chrono::nanoseconds(0));
  RunJob("cat.bmp", 1, LetterTable(6), progress);
  EXPECT_EQ(largestTotal, 7);
  EXPECT_EQ(lastDone, 6);
  EXPECT_TRUE(ordered);
}

}  // namespace
}  // namespace mozaikan
