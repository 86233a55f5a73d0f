#include "output/printing/art_printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/cp932.h"
#include "app/error.h"
#include "app/text_pane.h"
#include "output/character_art.h"
#include "output/painter_canvas.h"

namespace mozaikan {

QPageLayout::Orientation PrintOrientationFor(const TextPane& pane) {
  return pane.Count() < ArtColumns(pane) ? QPageLayout::Landscape : QPageLayout::Portrait;
}

std::unique_ptr<QPrinter> DefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) throw Error::FromUtf8("通常使うプリンタが設定されていません。");
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void PrintCharacterArt(QPrinter& printer, const TextPane& pane, const Bytes& title) {
  if (printer.printerState() == QPrinter::Active)
    throw Error::FromUtf8("前の印刷がまだ終わっていません。");
  if (!printer.setPageOrientation(PrintOrientationFor(pane)))
    throw Error::FromUtf8("プリンタの用紙の向きを設定できません。");
  printer.setDocName(Cp932ToQString(title));

  QPainter painter;
  if (!painter.begin(&printer)) throw Error::FromUtf8("印刷を開始できません。");
  try {
    PainterCanvas canvas(painter);
    DrawCharacterArt(canvas, printer.width(), printer.height(), true, pane);
  } catch (...) {
    printer.abort();
    painter.end();
    throw;
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    throw Error::FromUtf8("印刷できませんでした。");
}

void PrintOnDefaultPrinter(const TextPane& pane, const Bytes& title) {
  const std::unique_ptr<QPrinter> printer = DefaultPrinter();
  PrintCharacterArt(*printer, pane, title);
}

}  // namespace mozaikan
