/*
 * Builds the main window and routes every user event through one wrapper. The constructor builds
 * the frame, the pages, the signal connections and the accessibility setup in that order, centres
 * the window, then runs FormCreate as a user event. RunUserEvent keeps a nesting depth in
 * eventDepth_: only the outermost event flushes Memo1 into the pane before the handler and redraws
 * it afterwards. ShowPage is the one place that turns Notebook1, and it carries the keyboard focus
 * to the new page.
 */
#include "app/gui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <cmath>

#include "app/gui/settings_page.h"
#include "app/gui/written_notice.h"
#include "base/cp932.h"
#include "convert/gui/conversion_page.h"
#include "meter/glyph_meter.h"
#include "meter/gui/kanji_set_page.h"
#include "meter/gui/table_builder_page.h"
#include "meter/unit_lattices.h"
#include "output/art_image.h"
#include "output/gui/moji_data_page.h"
#include "output/gui/picture_page.h"
#include "table/table_file.h"
#include "widgets/memo_view.h"
#include "widgets/reading_tab_order.h"

namespace mozaikan {
namespace {

// The first control of a page that takes the focus by the Tab key.
QWidget* FirstFocusable(QWidget* page) {
  // Returns the first control in reading order that would be visible with the page and is enabled,
  // or nullptr when the page has none.
  for (QWidget* w : ControlsInReadingOrder(page))
    if (w->isVisibleTo(page) && w->isEnabled()) return w;
  return nullptr;
}

// The index KanjiSetPage asks for to reach the TableBuilderPage, which MakePages constructs last;
// the tab strip has only five tabs.
constexpr int kBuilderPage = 5;

}  // namespace

// The two callbacks reach conversionPage_ and writtenNotice_ only when called, so no page may call
// them before BuildFrame and MakePages have set those pointers.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      meter_(std::make_unique<GlyphMeter>()),
      shapes_(std::make_unique<SharedUnitShapeCache>()),
      shared_{*this,
              *this,
              pane_,
              options_,
              [this] { return conversionPage_->PictureName(); },
              [this](const Bytes& name) { writtenNotice_->Written(name); }} {
  // BuildFrame must come first, because it creates Notebook1, TabSet1, the actions and
  // writtenNotice_, which the later steps use; MakeAccessible comes after the pages so that it
  // sees their captions.
  BuildFrame();
  MakePages();
  ConnectHandlers();
  MakeAccessible();
  if (const QScreen* desktop = screen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    desktop->availableGeometry()));
  // FormCreate runs as a user event, so a failure while loading shows in the one error box and
  // Memo1 is redrawn.
  RunUserEvent([this] { FormCreate(); });
}

// The pages go before the state they work on.
TForm1::~TForm1() { delete Notebook1; }

void TForm1::RunUserEvent(const std::function<void()>& handler) noexcept {
  // True only when no other event is running; nested handlers neither flush nor redraw.
  const bool outermost = eventDepth_++ == 0;
  RunAndReport(this, [&] {
    // Memo1 shows what the handler left in the pane, before any error box.
    struct RedrawMemo {
      MemoView* memo;
      // The destructor redraws Memo1 even when the handler throws. Its own exceptions are
      // swallowed, because one escaping a destructor during unwinding would terminate the program.
      ~RedrawMemo() {
        if (!memo) return;
        try {
          memo->Redraw();
        } catch (...) {
        }
      }
    } redraw{outermost ? &mojiDataPage_->Memo() : nullptr};
    // This takes the user's edits from Memo1 into the pane before the handler reads the pane.
    if (outermost) mojiDataPage_->Memo().Flush();
    handler();
  });
  --eventDepth_;
}

void TForm1::MakePages() {
  // The lambda holds a raw pointer to shapes_, which the window owns for as long as the page
  // lives.
  conversionPage_ = new ConversionPage(
      Notebook1, shared_, table_, random_,
      [shapes = shapes_.get()](const GlyphTable& table) { return shapes->For(table); },
      paneColours_);
  mojiDataPage_ = new MojiDataPage(Notebook1, shared_);
  picturePage_ = new PicturePage(Notebook1, shared_, paneColours_);
  kanjiSetPage_ =
      new KanjiSetPage(Notebook1, shared_, table_, *meter_, [this] { ShowPage(kBuilderPage); });
  // The conversion page draws its art into the settings page's art pane.
  conversionPage_->ShowArtIn(&(new SettingsPage(Notebook1, shared_))->Art());
  new TableBuilderPage(Notebook1, shared_, table_, *meter_);
  Notebook1->setCurrentIndex(0);
}

void TForm1::ConnectHandlers() {
  connect(TabSet1, &QTabBar::currentChanged, this,
          [this] { RunUserEvent([this] { TabSet1Click(); }); });
  connect(Action1, &QAction::triggered, this,
          [this] { RunUserEvent([this] { conversionPage_->Action1Execute(); }); });
}

const SourcePicture& TForm1::Picture() const { return conversionPage_->Picture(); }

int32_t TForm1::CellSize() const { return meter_->CellSize(); }

int32_t TForm1::ZoomStep() const { return picturePage_->Rendered().Zoomed().ZoomStep(); }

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

// The screen's vertical logical dpi is rounded for the meter, so 95.6 gives 96. Without a screen,
// 96 is used.
void TForm1::FormCreate() {
  LoadGlyphTableFile(pane_, table_, Cp932FromUtf8("MSG.dll"));
  random_.SeedFromClock();
  const QScreen* desktop = screen();
  const double dpi = desktop ? desktop->logicalDotsPerInchY() : 96.0;
  meter_->SetUp(static_cast<int32_t>(std::lround(dpi)));
  ShowPage(0);
  kanjiSetPage_->ShowPrompt();
  // ZoomStep starts at 0 with the picture page's zoom cycle.
}

void TForm1::TabSet1Click() { ShowPage(TabSet1->currentIndex()); }

}  // namespace mozaikan
