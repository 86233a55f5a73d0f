#include "output/gui/picture_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QScrollArea>
#include <exception>

#include "art/gui/look_options.h"
#include "art/pane_colours.h"
#include "art/signing.h"
#include "base/progress.h"
#include "widgets/image_view.h"
#include "widgets/long_work.h"
#include "widgets/remembered_options.h"
#include "widgets/zoom_chooser.h"

namespace mozaikan {
namespace {

// From CheckBox2's left edge to the right end of Panel7: its width and the
// margin the buttons keep on the left.
constexpr int kCheckBoxRightMargin = 88;

constexpr ControlRow kControls[] = {
    ScrollBoxRow("ScrollBox2", kOnPage, {0, 0, 570, 340}).Docked(Dock::Client),
    ImageRow("Image3", "ScrollBox2", {0, 0, 281, 241})
        .Named("文字絵の画像")
        .Described("文字データを描いた画像"),
    PanelRow("Panel7", kOnPage, {0, 340, 570, 41}, "Panel7")
        .Bevels(Panel::Bevel::Lowered, Panel::Bevel::Raised)
        .Docked(Dock::Bottom),
    ButtonRow("Button10", "Panel7", {160, 8, 75, 25}, "保存"),
    ButtonRow("Button12", "Panel7", {88, 8, 65, 25}, "伸縮"),
    ButtonRow("Button9", "Panel7", {8, 8, 73, 25}, "画像化"),
    // At the right end of the bar, clear of the buttons and of the caption
    // in its centre; it follows the right end when the window is resized.
    CheckBoxRow("CheckBox2", "Panel7", {482, 10, 80, 20}, kColourCaption)
        .Described("作った画像の色で文字を描く"),
    // Further right: the whole picture in the view (Ctrl+0; Ctrl++ and
    // Ctrl+- show it larger and smaller).
    ButtonRow("FitButton", "Panel7", {332, 8, 73, 25}, "全体")
        .Named("画像の全体を表示")
        .Described("描いた画像を表示の大きさに合わせる（Ctrl+0、拡大 Ctrl++、縮小 Ctrl+-）"),
};

// The shown picture is at most this many times the raster, and at least its
// inverse.
constexpr int kMostZoom = 8;

}  // namespace

PicturePage::PicturePage(QStackedWidget* notebook, const PageContext& shared,
                         const PaneColours& colours)
    : WindowPage(notebook, "Picture", shared, kControls),
      colours_(colours),
      ScrollBox2(Find<QScrollArea>("ScrollBox2")),
      Image3(Find<ImageView>("Image3")),
      CheckBox2(Find<QCheckBox>("CheckBox2")),
      Panel7(Find<QWidget>("Panel7")) {
  Panel7->installEventFilter(this);
  OnClick("Button9", [this] { Button9Click(); });
  OnClick("Button12", [this] { Button12Click(); });
  OnClick("Button10", [this] { Button10Click(); });
  OnClick("FitButton", [this] { FitToView(); });
  BindZoomKeys(
      this, [this] { ScaleShown(2.0); }, [this] { ScaleShown(0.5); }, [this] { FitToView(); });
  ScrollBox2->viewport()->installEventFilter(this);
  CheckBox2->setChecked(RememberedColour(shared.options));
  CheckBox2->setEnabled(false);
  connect(CheckBox2, &QCheckBox::toggled, this, [this](bool checked) {
    shared_.options.SetValue(QLatin1String(kColourKey), QLatin1String(checked ? "true" : "false"));
  });
  // Page 設定 shows the same option.
  connect(&shared_.options, &RememberedOptions::Changed, CheckBox2, [this](const QString& key) {
    if (key != QLatin1String(kColourKey)) return;
    const QSignalBlocker quiet(CheckBox2);
    CheckBox2->setChecked(RememberedColour(shared_.options));
  });
}

void PicturePage::showEvent(QShowEvent* event) {
  CheckBox2->setEnabled(colours_.For(shared_.pane) != nullptr);
  WindowPage::showEvent(event);
}

ArtLook PicturePage::Look() const {
  ArtLook look;
  look.background = RememberedBackground(shared_.options);
  if (CheckBox2->isChecked()) look.colours = colours_.For(shared_.pane);
  return look;
}

void PicturePage::ShowArtImage() {
  const ZoomCycle& zoom = rendered_.Zoomed();
  fitted_ = false;
  Image3->SetFit(false);
  Image3->SetPicture(rendered_.Raster());
  Image3->SetStretch(zoom.Stretch());
  Image3->resize(zoom.ShownSize());
}

void PicturePage::FitToView() {
  if (!rendered_.HasRaster()) return;
  fitted_ = true;
  Image3->SetStretch(false);
  Image3->SetFit(true);
  Image3->resize(ScrollBox2->viewport()->size());
}

void PicturePage::ScaleShown(double by) {
  if (!rendered_.HasRaster()) return;
  const QSize raster = rendered_.Raster().size();
  // From fitted, the size the picture was shown at.
  const QSize now = fitted_ ? raster.scaled(Image3->size(), Qt::KeepAspectRatio) : Image3->size();
  const QSize most = raster * kMostZoom, least = raster / kMostZoom;
  const QSize next = (QSizeF(now) * by).toSize().boundedTo(most).expandedTo(least);
  fitted_ = false;
  Image3->SetFit(false);
  Image3->SetStretch(true);
  Image3->resize(next.expandedTo(QSize(1, 1)));
}

bool PicturePage::eventFilter(QObject* watched, QEvent* event) {
  // CheckBox2 keeps to the right end of the bar.
  if (watched == Panel7 && event->type() == QEvent::Resize)
    CheckBox2->move(Panel7->width() - kCheckBoxRightMargin, CheckBox2->y());
  // A fitted picture follows the view's size.
  if (fitted_ && event->type() == QEvent::Resize && watched == ScrollBox2->viewport())
    Image3->resize(ScrollBox2->viewport()->size());
  return WindowPage::eventFilter(watched, event);
}

void PicturePage::Button9Click() {
  // Drawn apart from the pane, which is signed with the raster handed over,
  // so that a Cancel leaves both as they were.
  QImage raster;
  std::exception_ptr error;
  const ArtLook look = Look();
  if (!LongWork::Run(&shared_.window, QStringLiteral("画像にしています…"), [&](Progress& progress) {
        error = ErrorRaisedBy([&] { RenderSignedArt(shared_.pane, raster, &progress, look); });
      }))
    return;
  SignText(shared_.pane);
  if (!raster.isNull()) rendered_.Adopt(std::move(raster));
  if (error) std::rethrow_exception(error);
  ShowArtImage();
}

void PicturePage::Button12Click() {
  rendered_.Zoom();
  ShowArtImage();
}

void PicturePage::Button10Click() { shared_.fileWritten(rendered_.Save(shared_.pictureName())); }

}  // namespace mozaikan
