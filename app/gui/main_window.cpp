#include "app/gui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <cmath>

#include "base/cp932.h"
#include "base/gui/byte_edit.h"
#include "base/gui/memo_view.h"
#include "base/gui/reading_tab_order.h"
#include "convert/gui/conversion_page.h"
#include "meter/glyph_meter.h"
#include "meter/gui/kanji_set_page.h"
#include "meter/gui/table_builder_page.h"
#include "meter/unit_lattices.h"
#include "output/gui/picture_page.h"
#include "output/gui/print_command.h"
#include "table/table_file.h"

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
      shapes_(std::make_unique<UnitShapeCache>()) {
  BuildLayout();
  MakePages();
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

void TForm1::MakePages() {
  conversionPage_ = std::make_unique<ConversionPage>(
      ConversionPage::Controls{this, Edit2, SpinEdit2, Panel6, Image1, CheckBox1}, table_, random_,
      pane_, [this](const GlyphTable& table) -> const UnitShapes& { return shapes_->For(table); });
  picturePage_ = std::make_unique<PicturePage>(PicturePage::Controls{this, Image3, Edit2}, pane_);
  kanjiSetPage_ = std::make_unique<KanjiSetPage>(
      KanjiSetPage::Controls{this, Edit1, Edit3, Edit4, SpinEdit1, Panel2, Panel4, Panel5}, table_,
      pane_, *meter_, LegendX, [this] { ShowPage(5); });
  tableBuilderPage_ = std::make_unique<TableBuilderPage>(
      TableBuilderPage::Controls{this, Edit6, Edit7}, table_, pane_, *meter_);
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

void TForm1::Edit2Change() { conversionPage_->Edit2Change(); }
void TForm1::SpinEdit2Change() { conversionPage_->SpinEdit2Change(); }
void TForm1::Action1Execute() { conversionPage_->Action1Execute(); }
void TForm1::Button2Click() { conversionPage_->Button2Click(); }

void TForm1::Button11Click() { SignAndPrint(this, pane_, *Memo1, Edit2->Text()); }

void TForm1::Button9Click() { picturePage_->Button9Click(); }
void TForm1::Button12Click() { picturePage_->Button12Click(); }
void TForm1::Button10Click() { picturePage_->Button10Click(); }

void TForm1::Edit4Change() { kanjiSetPage_->Edit4Change(); }
void TForm1::SpinEdit1Change() { kanjiSetPage_->SpinEdit1Change(); }
void TForm1::Edit1Change() { kanjiSetPage_->Edit1Change(); }
void TForm1::Button1Click() { kanjiSetPage_->Button1Click(); }
void TForm1::Image2MouseMove(int X, int Y) { kanjiSetPage_->Image2MouseMove(X, Y); }
void TForm1::Image2Click() { kanjiSetPage_->Image2Click(); }
void TForm1::Button6Click() { kanjiSetPage_->Button6Click(); }
void TForm1::Button8Click() { kanjiSetPage_->Button8Click(); }

void TForm1::Button16Click() { tableBuilderPage_->Button16Click(); }
void TForm1::Button17Click() { tableBuilderPage_->Button17Click(); }
void TForm1::Button18Click() { tableBuilderPage_->Button18Click(); }
void TForm1::Button3Click() { tableBuilderPage_->Button3Click(); }
void TForm1::Button4Click() { tableBuilderPage_->Button4Click(); }
void TForm1::BuildHalfWidthTable(int kind) { tableBuilderPage_->BuildHalfWidthTable(kind); }

}  // namespace mozaikan
