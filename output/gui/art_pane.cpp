/*
 * Builds a bar above an ArtView, holding a labelled ZoomChooser and a status label. The chooser's
 * value drives ArtView::SetPitch, and the chooser asks the view for its fitted size. Every
 * ShownChanged from the view recomputes the status line.
 */
#include "output/gui/art_pane.h"

#include <QBoxLayout>
#include <QLabel>

#include "output/gui/art_view.h"
#include "widgets/zoom_chooser.h"

namespace mozaikan {
namespace {

// The fitted entry comes first, followed by the fixed pitches in pixels a unit, from smallest to
// largest.
std::vector<ZoomChooser::Level> PitchLevels() {
  std::vector<ZoomChooser::Level> levels{{ZoomChooser::kFitted, QStringLiteral("全体")}};
  for (const int pitch : {6, 8, 10, 12, 16, 24, 32, 48})
    levels.push_back({pitch, QStringLiteral("%1 ピクセル").arg(pitch)});
  return levels;
}

}  // namespace

ArtPane::ArtPane(const QString& name, const QString& description, QWidget* parent)
    : QWidget(parent),
      view_(new ArtView(this)),
      zoom_(new ZoomChooser(PitchLevels(), this)),
      status_(new QLabel(this)) {
  view_->setObjectName(QStringLiteral("artView"));
  view_->setAccessibleName(name);
  view_->setAccessibleDescription(description);
  zoom_->setObjectName(QStringLiteral("artZoom"));
  zoom_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  zoom_->setAccessibleName(QStringLiteral("文字絵の拡大"));
  zoom_->setAccessibleDescription(QStringLiteral(
      "文字絵を全体に合わせるか、1 文字のピクセル数で選ぶ（Ctrl++、Ctrl+-、Ctrl+0）"));
  zoom_->TakeKeysFor(this);
  // Read on demand, because the fitted pitch depends on the view's size at the moment it is asked.
  zoom_->SetFittedSize([this] { return view_->FittedPitch(); });
  auto* label = new QLabel(QStringLiteral("文字絵の拡大"), this);
  // Makes the label belong to the chooser, so it names the chooser.
  label->setBuddy(zoom_);
  status_->setObjectName(QStringLiteral("artStatus"));
  status_->setWordWrap(true);

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 2, 4, 2);
  bar->addWidget(label);
  bar->addWidget(zoom_);
  bar->addWidget(status_, 1);
  // Without a status line the chooser keeps its size.
  bar->addStretch(0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(bar);
  layout->addWidget(view_, 1);

  // SetPitch emits ShownChanged, so a new zoom value also refreshes the status line.
  connect(zoom_, &ZoomChooser::ValueChanged, view_, &ArtView::SetPitch);
  connect(view_, &ArtView::ShownChanged, this, &ArtPane::ShowStatus);
}

QString ArtPane::Status() const { return status_->text(); }

// Empty art takes precedence over the tones message. An art smaller than a block has 0 columns or
// rows. When neither case holds, the label is hidden, so the bar takes no room for it.
void ArtPane::ShowStatus() {
  const ShownArt* art = view_->Art();
  QString status;
  if (art && (art->Columns() <= 0 || art->Rows() <= 0))
    status = QStringLiteral("画像がブロックより小さいため、文字絵に文字がありません");
  else if (view_->ShowsTones())
    status = QStringLiteral("文字が小さすぎて読めないため濃淡で表示（Ctrl++ で拡大）");
  status_->setText(status);
  status_->setVisible(!status.isEmpty());
}

}  // namespace mozaikan
