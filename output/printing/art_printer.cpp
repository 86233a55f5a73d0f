/*
 * Prints character art on one printer page. PrintCharacterArt first walks the layout on a
 * DryRunCanvas, so that layout errors are raised before any job exists. It then hands a drawing
 * callback to RunPrintJob. RunPrintJob sets the orientation and title, opens a QPainter on the
 * printer, runs the callback on a PainterCanvas and ends the painter. The progress is passed to
 * both walks. RunPrintJob moves it to its last step before painting and starts an open-ended stage
 * before ending the job.
 */
#include "output/printing/art_printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/error.h"
#include "output/canvas.h"
#include "output/character_art.h"
#include "output/painter_canvas.h"

namespace mozaikan {
namespace {

// Goes through a drawing without drawing anything, with an ideal face.
class DryRunCanvas : public Canvas {
 public:
  void SetBrushColor(int32_t) override {}
  void SetPenColor(int32_t) override {}
  void Rectangle(int, int, int, int) override {}
  void SetFontName(const Bytes&) override {}
  void SetFontHeight(int height) override { height_ = height; }
  int FontHeight() const override { return height_; }
  void SetFontColor(int32_t) override {}
  // Every text measures exactly the set height, so the dry run needs no font at all.
  int TextHeight(const Bytes&) override { return height_; }
  void TextOut(int, int, const Bytes&) override {}

 private:
  int height_ = 0;
};

}  // namespace

QPageLayout::Orientation PrintOrientationFor(const TextPane& pane) {
  // For example, 10 lines of 40 units give landscape, while 40 lines of 40 units give portrait.
  return pane.Count() < ArtColumns(pane) ? QPageLayout::Landscape : QPageLayout::Portrait;
}

std::unique_ptr<QPrinter> DefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) throw Error::FromUtf8("通常使うプリンタが設定されていません。");
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void RunPrintJob(QPrinter& printer, QPageLayout::Orientation orientation, const Bytes& title,
                 const std::function<void(Canvas&, int, int)>& draw, Progress* progress) {
  // A printer that is still active belongs to an unfinished job, so no second job is begun on it.
  if (printer.printerState() == QPrinter::Active)
    throw Error::FromUtf8("前の印刷がまだ終わっていません。");
  if (!printer.setPageOrientation(orientation))
    throw Error::FromUtf8("プリンタの用紙の向きを設定できません。");
  printer.setDocName(Cp932ToQString(title));

  if (progress) progress->EnterLastStep();
  QPainter painter;
  if (!painter.begin(&printer)) throw Error::FromUtf8("印刷を開始できません。");
  try {
    PainterCanvas canvas(painter);
    draw(canvas, printer.width(), printer.height());
  } catch (...) {
    // Whatever draw raises, the job is aborted and the painter still ended, so the printer is not
    // left active; the same exception is rethrown.
    printer.abort();
    painter.end();
    throw;
  }
  // The page's document is made and handed to the print service.
  Start(progress, 0);
  // Ending the painter finishes the page and sends it, so a false result or an error state
  // afterwards means the page was not printed.
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    throw Error::FromUtf8("印刷できませんでした。");
}

void PrintCharacterArt(QPrinter& printer, const TextPane& pane, const Bytes& title,
                       Progress* progress, const ArtLook& look) {
  // Paper is white: only a dark ground is painted.
  const bool noClear = look.background == Background::Light;
  const QPageLayout::Orientation orientation = PrintOrientationFor(pane);
  // The dry run is skipped when the printer is active or refuses the orientation, because
  // RunPrintJob then raises its own error for that case.
  if (printer.printerState() != QPrinter::Active && printer.setPageOrientation(orientation)) {
    // Not every print system can withdraw a job once it has begun (Qt's CUPS
    // and PDF engines cannot), so whatever the layout raises is raised now.
    DryRunCanvas dryRun;
    DrawCharacterArt(dryRun, printer.width(), printer.height(), noClear, pane, progress, look);
  }
  // Sits between the dry run and the job, so that a cancel during the layout walk is acted on
  // before anything is printed.
  Check(progress);
  RunPrintJob(
      printer, orientation, title,
      [&](Canvas& page, int width, int height) {
        DrawCharacterArt(page, width, height, noClear, pane, progress, look);
      },
      progress);
}

void PrintOnDefaultPrinter(const TextPane& pane, const Bytes& title, Progress* progress,
                           const ArtLook& look) {
  const std::unique_ptr<QPrinter> printer = DefaultPrinter();
  PrintCharacterArt(*printer, pane, title, progress, look);
}

}  // namespace mozaikan
