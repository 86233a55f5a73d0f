#include "output/gui/print_command.h"

#include "art/signing.h"
#include "base/cp932.h"
#include "base/progress.h"
#include "output/printing/art_printer.h"
#include "widgets/long_work.h"
#include "widgets/memo_view.h"
#include "widgets/message_boxes.h"

namespace mozaikan {

void SignAndPrint(QWidget* window, TextPane& pane, MemoView& memo, const Bytes& pictureName) {
  SignText(pane);
  memo.Redraw();
  if (!MessageBoxes::Ask(window, Cp932FromUtf8("印刷しますか？"))) return;
  // On a thread of its own, so that the window and the progress dialog stay
  // alive also while the job is handed over, which counts no steps; the
  // pane is only read, and the window takes no input meanwhile.
  LongWork::Run(window, QStringLiteral("印刷しています…"),
                [&](Progress& progress) { PrintOnDefaultPrinter(pane, pictureName, &progress); });
}

}  // namespace mozaikan
