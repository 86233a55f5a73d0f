#include "output/gui/picture_page.h"

#include "base/gui/byte_edit.h"
#include "base/gui/image_view.h"

namespace mozaikan {

PicturePage::PicturePage(const Controls& controls, TextPane& pane) : c_(controls), pane_(pane) {}

void PicturePage::ShowRenderedPicture() {
  const ZoomCycle& zoom = rendered_.Zoomed();
  c_.Image3->SetPicture(rendered_.Raster());
  c_.Image3->SetStretch(zoom.Stretch());
  c_.Image3->resize(zoom.ShownSize());
}

void PicturePage::Button9Click() {
  rendered_.Render(pane_);
  ShowRenderedPicture();
}

void PicturePage::Button12Click() {
  rendered_.Zoom();
  ShowRenderedPicture();
}

void PicturePage::Button10Click() { rendered_.Save(c_.Edit2->Text()); }

}  // namespace mozaikan
