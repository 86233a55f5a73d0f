#include "output/gui/picture_page.h"

#include <exception>

#include "base/gui/byte_edit.h"
#include "base/gui/image_view.h"
#include "base/gui/long_work.h"
#include "base/progress.h"
#include "convert/signing.h"

namespace mozaikan {

PicturePage::PicturePage(const Controls& controls, TextPane& pane) : c_(controls), pane_(pane) {}

void PicturePage::ShowRenderedPicture() {
  const ZoomCycle& zoom = rendered_.Zoomed();
  c_.Image3->SetPicture(rendered_.Raster());
  c_.Image3->SetStretch(zoom.Stretch());
  c_.Image3->resize(zoom.ShownSize());
}

void PicturePage::Button9Click() {
  // Drawn apart from the pane, which is signed with the raster handed over,
  // so that a Cancel leaves both as they were.
  QImage raster;
  std::exception_ptr error;
  if (!LongWork::Run(c_.Window, QStringLiteral("画像にしています…"), [&](Progress& progress) {
        error = ErrorRaisedBy([&] { RenderSignedArt(pane_, raster, &progress); });
      }))
    return;
  SignText(pane_);
  if (!raster.isNull()) rendered_.Adopt(std::move(raster));
  if (error) std::rethrow_exception(error);
  ShowRenderedPicture();
}

void PicturePage::Button12Click() {
  rendered_.Zoom();
  ShowRenderedPicture();
}

void PicturePage::Button10Click() { rendered_.Save(c_.Edit2->Text()); }

}  // namespace mozaikan
