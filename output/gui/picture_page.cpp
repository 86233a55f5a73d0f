// Page "Picture": the character art rendered as a picture, zoomed in a fixed
// cycle and saved as a JPEG file; and the print command of page "MojiData".
#include "base/cp932.h"
#include "app/gui/byte_edit.h"
#include "app/gui/image_view.h"
#include "app/gui/long_work.h"
#include "app/gui/main_window.h"
#include "app/gui/memo_view.h"
#include "app/gui/message_boxes.h"
#include "base/progress.h"
#include "convert/signing.h"
#include "output/picture.h"
#include "output/printing/art_printer.h"

namespace mozaikan {

void TForm1::ShowRenderedPicture() {
  const ZoomCycle& zoom = rendered_->Zoomed();
  Image3->SetPicture(rendered_->Raster());
  Image3->SetStretch(zoom.Stretch());
  Image3->resize(zoom.ShownSize());
}

void TForm1::Button9Click() {
  // Drawn apart from the pane, which is signed with the raster handed over,
  // so that a Cancel leaves both as they were.
  QImage raster;
  std::exception_ptr error;
  if (!LongWork::Run(this, QStringLiteral("画像にしています…"), [&](Progress& progress) {
        error = ErrorRaisedBy([&] { RenderSignedArt(pane_, raster, &progress); });
      }))
    return;
  SignText(pane_);
  if (!raster.isNull()) rendered_->Adopt(std::move(raster));
  if (error) std::rethrow_exception(error);
  ShowRenderedPicture();
}

void TForm1::Button12Click() {
  rendered_->Zoom();
  ShowRenderedPicture();
}

void TForm1::Button10Click() { rendered_->Save(Edit2->Text()); }

void TForm1::Button11Click() {
  SignText(pane_);
  Memo1->Redraw();
  if (!MessageBoxes::Ask(this, Cp932FromUtf8("印刷しますか？"))) return;
  // Qt paints on a printer only from the window's thread.
  const Bytes title = Edit2->Text();
  LongWork::RunHere(this, QStringLiteral("印刷しています…"),
                    [&](Progress& progress) { PrintOnDefaultPrinter(pane_, title, &progress); });
}

}  // namespace mozaikan
