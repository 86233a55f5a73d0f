// The window's frame (pixels at 96 dpi): the notebook of pages over the tab
// strip, which keeps its height while the notebook takes the rest when the
// window is resized. The pages lay out their own controls.
#include <QAction>
#include <QBoxLayout>
#include <QStackedWidget>
#include <QTabBar>

#include "app/gui/main_window.h"
#include "app/gui/written_notice.h"
#include "widgets/program_fonts.h"

namespace mozaikan {

void TForm1::BuildFrame() {
  InstallFontSubstitutes();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Mozaikan"));
  setFont(FontOf(kPGothic, 16));
  resize(570, 402);
  // Every page lays out its controls in this size: any smaller would hide
  // some of them (Work and the check boxes first).
  setMinimumSize(size());

  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName(QStringLiteral("Notebook1"));
  TabSet1 = new QTabBar(this);
  TabSet1->setObjectName(QStringLiteral("TabSet1"));
  TabSet1->setFont(FontOf(kPGothic, 12));
  TabSet1->setShape(QTabBar::RoundedSouth);
  TabSet1->setFocusPolicy(Qt::NoFocus);
  TabSet1->setExpanding(false);
  TabSet1->setDrawBase(true);
  TabSet1->setFixedHeight(21);
  for (const char* tab : {"Ascii変換", "文字データ", "画像", "漢字分類", "設定"})
    TabSet1->addTab(QString::fromUtf8(tab));
  auto* client = new QBoxLayout(QBoxLayout::TopToBottom, this);
  client->setContentsMargins(0, 0, 0, 0);
  client->setSpacing(0);
  client->addWidget(Notebook1, 1);
  client->addWidget(TabSet1);
  writtenNotice_ = new WrittenNotice(TabSet1);

  ActionList1 = new QObject(this);
  ActionList1->setObjectName(QStringLiteral("ActionList1"));
  QAction** actions[] = {&Action1, &Action2, &Action3, &Action4};
  for (int i = 0; i < 4; ++i) {
    *actions[i] = new QAction(ActionList1);
    (*actions[i])->setObjectName(QStringLiteral("Action%1").arg(i + 1));
  }
}

}  // namespace mozaikan
