#include "app/gui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <cmath>

#include "base/cp932.h"
#include "app/gui/byte_edit.h"
#include "app/gui/memo_view.h"
#include "app/gui/reading_tab_order.h"
#include "table/table_file.h"
#include "convert/source_picture.h"
#include "meter/glyph_meter.h"
#include "output/picture.h"

namespace mozaikan {
namespace {

// The first control of a page that takes the focus by the Tab key.
QWidget* FirstFocusable(QWidget* page) {
  for (QWidget* w : ControlsInReadingOrder(page))
    if (w->isVisibleTo(page) && w->isEnabled()) return w;
  return nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      meter_(std::make_unique<GlyphMeter>()),
      picture_(std::make_unique<SourcePicture>(SourcePicture::Blank())),
      rendered_(std::make_unique<RenderedPicture>()) {
  BuildLayout();
  ConnectHandlers();
  SetFocusOrder();
  MakeAccessible();
  if (const QScreen* desktop = screen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    desktop->availableGeometry()));
  RunUserEvent([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::RunUserEvent(const std::function<void()>& handler) noexcept {
  const bool outermost = eventDepth_++ == 0;
  RunAndReport(this, [&] {
    // Memo1 shows what the handler left in the pane, before any error box.
    struct RedrawMemo {
      MemoView* memo;
      ~RedrawMemo() {
        if (!memo) return;
        try {
          memo->Redraw();
        } catch (...) {
        }
      }
    } redraw{outermost ? Memo1 : nullptr};
    if (outermost) Memo1->Flush();
    handler();
  });
  --eventDepth_;
}

int32_t TForm1::CellSize() const { return meter_->CellSize(); }

int32_t TForm1::ZoomStep() const { return rendered_->Zoomed().ZoomStep(); }

int TForm1::PageIndex() const { return Notebook1->currentIndex(); }

void TForm1::ShowPage(int index) {
  if (index < 0 || index >= Notebook1->count() || index == Notebook1->currentIndex()) return;
  QWidget* focus = QApplication::focusWidget();
  const bool focusInside = focus && Notebook1->isAncestorOf(focus);
  // Leaving the old page's control first lets it finish as it does when the
  // user moves the focus (a spin edit brings its value into range).
  if (focusInside) focus->clearFocus();
  Notebook1->setCurrentIndex(index);
  if (!focusInside) return;
  if (QWidget* first = FirstFocusable(Notebook1->currentWidget()))
    first->setFocus(Qt::OtherFocusReason);
}

void TForm1::FormCreate() {
  LoadGlyphTableFile(pane_, table_, Cp932FromUtf8("MSG.dll"));
  random_.SeedFromClock();
  const QScreen* desktop = screen();
  const double dpi = desktop ? desktop->logicalDotsPerInchY() : 96.0;
  meter_->SetUp(static_cast<int32_t>(std::lround(dpi)));
  ShowPage(0);
  Edit4->SetText(Cp932FromUtf8("漢字を入力する場所"));
  // ZoomStep starts at 0 with the picture page's zoom cycle.
}

void TForm1::TabSet1Click() { ShowPage(TabSet1->currentIndex()); }

void TForm1::Button5Click() { close(); }

}  // namespace mozaikan
