#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "art/signing.h"
#include "art/text_pane.h"
#include "base/error.h"
#include "base/file_system.h"
#include "base/progress.h"
#include "output/character_art.h"
#include "output/printing/art_printer.h"
#include "output/recording_canvas.h"
#include "output_test_support.h"

namespace mozaikan {
namespace {

using test::PaneOf;
using test::Sj;

TEST(PrintOrientationFor, FewerLinesThanUnitsIsLandscapeEqualIsPortrait) {
  EXPECT_EQ(PrintOrientationFor(PaneOf(40, 30, "ab")), QPageLayout::Landscape);
  EXPECT_EQ(PrintOrientationFor(PaneOf(30, 40, "ab")), QPageLayout::Portrait);
  EXPECT_EQ(PrintOrientationFor(PaneOf(30, 30, "ab")), QPageLayout::Portrait);
  TextPane empty;
  SignText(empty);
  EXPECT_EQ(PrintOrientationFor(empty), QPageLayout::Landscape);
}

// The printer page of 4800 x 6600 device pixels: drawn without clearing, at
// pitch 152 from (120, 260); the signature alone on the landscape page at
// pitch 1274 from (115, 1763).
TEST(PrintLayout, PageExamplesOnTheRecordingCanvas) {
  RecordingCanvas page;
  DrawCharacterArt(page, 4800, 6600, true, PaneOf(30, 40, Sj("木")));
  EXPECT_TRUE(page.rects.empty());
  ASSERT_EQ(page.texts.size(), 1200u);
  EXPECT_EQ(QPoint(page.texts[0].x, page.texts[0].y), QPoint(120, 260));
  EXPECT_EQ(QPoint(page.texts[1].x, page.texts[30].y), QPoint(120 + 152, 260 + 152));
  EXPECT_EQ(page.texts[0].height, 152);

  TextPane signature;
  SignText(signature);
  RecordingCanvas landscape;
  DrawCharacterArt(landscape, 6600, 4800, true, signature);
  ASSERT_EQ(landscape.texts.size(), 5u);
  EXPECT_EQ(QPoint(landscape.texts[0].x, landscape.texts[0].y), QPoint(115, 1763));
  EXPECT_EQ(landscape.texts[4].x, 115 + 4 * 1274);
}

class PdfPrinterTest : public testing::Test {
 protected:
  void SetUp() override {
    test::EnsureGuiApplication();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageSize(QPageSize(QPageSize::A4));
  }
  void PrintTo(const std::string& file, const TextPane& pane, const Bytes& title) {
    printer_->setOutputFileName(QString::fromStdString(file));
    PrintCharacterArt(*printer_, pane, title);
  }
  static bool HavePoppler() { return std::system("command -v pdftoppm >/dev/null 2>&1") == 0; }

  test::ScratchDir dir_;
  std::unique_ptr<QPrinter> printer_;  // made once the application exists
};

// One page in the orientation of the rule, with the art on the grid that the
// layout puts on the printable area.
TEST_F(PdfPrinterTest, PrintsOnePageWithTheArtOnTheGrid) {
  const TextPane pane = PaneOf(30, 40, Sj("■"));
  PrintTo(dir_ / "art.pdf", pane, Sj("猫.bmp"));
  EXPECT_EQ(printer_->pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(printer_->docName(), QStringLiteral("猫.bmp"));
  const std::string pdf = test::ReadFile(dir_ / "art.pdf");
  ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
  if (!HavePoppler()) GTEST_SKIP() << "pdftoppm is not installed";

  const int dpi = 100;
  ASSERT_EQ(std::system(("pdftoppm -r 100 -png -singlefile '" + dir_ / "art.pdf" + "' '" +
                         dir_ / "page" + "'")
                            .c_str()),
            0);
  const QImage page(QString::fromStdString(dir_ / "page.png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_LT(page.width(), page.height());

  // The grid in device pixels of the printable area, then on the page image.
  const QRect area = printer_->pageLayout().paintRectPixels(printer_->resolution());
  const ArtLayout l = LayoutCharacterArt(area.width(), area.height(), 30, 40);
  const double scale = double(dpi) / printer_->resolution();
  const QRectF grid((area.x() + l.x0) * scale, (area.y() + l.y0) * scale, 30 * l.pitch * scale,
                    40 * l.pitch * scale);
  const QRect ink = test::InkBox(page);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(grid.adjusted(-1, -1, 1, 1).contains(QRectF(ink))) << ink.x() << "," << ink.y();
  // "■" fills most of its cell: the ink spans the grid but for the bearings.
  EXPECT_GT(ink.width(), grid.width() * 0.9);
  EXPECT_GT(ink.height(), grid.height() * 0.9);
}

// For a dark ground the printable area is painted black and the art drawn
// white on it.
TEST_F(PdfPrinterTest, DarkGroundPrintsLightInkOnABlackPage) {
  printer_->setOutputFileName(QString::fromStdString(dir_ / "dark.pdf"));
  PrintCharacterArt(*printer_, PaneOf(3, 4, Sj("問")), "dark", nullptr,
                    ArtLook{Background::Dark, nullptr});
  if (!HavePoppler()) GTEST_SKIP() << "pdftoppm is not installed";
  ASSERT_EQ(std::system(("pdftoppm -r 50 -png -singlefile '" + dir_ / "dark.pdf" + "' '" +
                         dir_ / "page" + "'")
                            .c_str()),
            0);
  const QImage page(QString::fromStdString(dir_ / "page.png"));
  ASSERT_FALSE(page.isNull());
  const QRect area = printer_->pageLayout().paintRectPixels(printer_->resolution());
  const double scale = 50.0 / printer_->resolution();
  const QRect inside =
      QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale)
          .toRect()
          .adjusted(2, 2, -2, -2);
  int black = 0, white = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const int grey = qGray(page.pixel(x, y));
      black += grey < 32;
      white += grey > 224;
    }
  const int all = inside.width() * inside.height();
  EXPECT_GT(black, all * 0.5);
  EXPECT_GT(white, all * 0.05);
}

TEST_F(PdfPrinterTest, WiderTextPrintsLandscape) {
  PrintTo(dir_ / "wide.pdf", PaneOf(40, 30, Sj("木")), "wide");
  EXPECT_EQ(printer_->pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_GT(printer_->width(), printer_->height());
}

// A text that cannot be laid out raises before the job begins: nothing at
// all is printed.
TEST_F(PdfPrinterTest, TextWithoutLinesRaisesBeforeTheJob) {
  const TextPane unsignedPane;  // no lines: the layout's 0 / 0 raises
  try {
    PrintTo(dir_ / "failed.pdf", unsignedPane, "failed");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), InvalidFloatOperationError().Message());
  }
  EXPECT_FALSE(FileExists(NameFromOs(dir_ / "failed.pdf")));
  EXPECT_EQ(printer_->printerState(), QPrinter::Idle);
}

TEST_F(PdfPrinterTest, JobThatCannotBeginRaisesAndPrintsNothing) {
  TextPane pane;
  SignText(pane);
  try {
    PrintTo(dir_ / "no/such/folder.pdf", pane, "nowhere");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Utf8(), "印刷を開始できません。");
  }
  EXPECT_NE(printer_->printerState(), QPrinter::Active);
}

// A drawing that fails inside the job closes it, and the same printer takes
// the next job.
TEST_F(PdfPrinterTest, FailedDrawingClosesTheJobAndTheNextPrintWorks) {
  printer_->setOutputFileName(QString::fromStdString(dir_ / "failed.pdf"));
  int drawn = 0;
  EXPECT_THROW(RunPrintJob(*printer_, QPageLayout::Portrait, "failed",
                           [&](Canvas& page, int width, int height) {
                             page.TextOut(width / 2, height / 2, "x");
                             ++drawn;
                             throw FloatOverflowError();
                           }),
               Error);
  EXPECT_EQ(drawn, 1);
  EXPECT_NE(printer_->printerState(), QPrinter::Active);

  TextPane pane;
  SignText(pane);
  PrintTo(dir_ / "next.pdf", pane, "next");
  EXPECT_EQ(test::ReadFile(dir_ / "next.pdf").rfind("%PDF", 0), 0u);
  EXPECT_EQ(printer_->printerState(), QPrinter::Idle);
  EXPECT_EQ(printer_->pageLayout().orientation(), QPageLayout::Landscape);
}

// The progress goes through the layout's walk (where Cancel stops with
// nothing printed), the page (Cancel no longer offered nor heeded) and the
// hand-over of the job, each a stage of its own.
TEST_F(PdfPrinterTest, ProgressThroughEveryPhase) {
  const TextPane pane = PaneOf(30, 40, Sj("■"));
  struct Stage {
    int64_t total;
    bool cancellable;
    bool operator==(const Stage& o) const {
      return total == o.total && cancellable == o.cancellable;
    }
  };
  for (const size_t cancelIn : {size_t(0), size_t(1), size_t(2), size_t(9)}) {
    SCOPED_TRACE(cancelIn);
    Progress progress;
    std::vector<Stage> stages;
    int64_t last = -1;
    progress.SetPump(
        [&] {
          if (progress.Done() < last || stages.empty() || progress.Total() != stages.back().total)
            stages.push_back({progress.Total(), progress.Cancellable()});
          last = progress.Done();
          if (stages.size() == cancelIn + 1) progress.Cancel();
        },
        std::chrono::nanoseconds(0));
    const std::string file = dir_ / ("art" + std::to_string(cancelIn) + ".pdf");
    printer_->setOutputFileName(QString::fromStdString(file));
    if (cancelIn == 0) {
      EXPECT_THROW(PrintCharacterArt(*printer_, pane, "art", &progress), WorkCancelled);
      EXPECT_FALSE(FileExists(NameFromOs(file)));
      continue;
    }
    PrintCharacterArt(*printer_, pane, "art", &progress);
    EXPECT_EQ(test::ReadFile(file).rfind("%PDF", 0), 0u);
    EXPECT_EQ(stages, (std::vector<Stage>{{40, true}, {40, false}, {0, false}}));
  }
}

}  // namespace
}  // namespace mozaikan
