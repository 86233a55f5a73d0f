// Page "Picture": the character art rendered as a picture, zoomed in a fixed
// cycle and saved as a JPEG file; and the print command of page "MojiData".
#include "base/cp932.h"
#include "app/gui/byte_edit.h"
#include "app/gui/image_view.h"
#include "app/gui/main_window.h"
#include "app/gui/memo_view.h"
#include "app/gui/message_boxes.h"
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
  rendered_->Render(pane_);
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
  PrintOnDefaultPrinter(pane_, Edit2->Text());
}

}  // namespace mozaikan
