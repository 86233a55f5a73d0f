// The controls of the main window: names, kinds, captions, places and sizes
// (pixels at 96 dpi), fonts, bevels and focus order; the panels docked to an
// edge keep their width or height and the scroll boxes and the text pane take
// the rest when the window is resized.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>

#include "app/gui/main_window.h"
#include "base/cp932.h"
#include "base/gui/byte_edit.h"
#include "base/gui/file_list_box.h"
#include "base/gui/image_view.h"
#include "base/gui/memo_view.h"
#include "base/gui/panel.h"
#include "base/gui/reading_tab_order.h"
#include "base/gui/spin_edit.h"
#include "convert/gui/shape_method_setting.h"
#include "convert/source_picture.h"
#include "meter/gui/legend_picture.h"

namespace mozaikan {
namespace {

const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kGothic = QStringLiteral("ＭＳ ゴシック");

// Where the program's fonts are missing, the IPA fonts of the same design
// stand in for them.
void InstallFontSubstitutes() {
  QFont::insertSubstitution(kPGothic, QStringLiteral("IPAPGothic"));
  QFont::insertSubstitution(kGothic, QStringLiteral("IPAGothic"));
}

// A font by its character height in pixels (without internal leading).
QFont FontOf(const QString& face, int pixels) {
  QFont font(face);
  font.setPixelSize(pixels);
  return font;
}

template <class W>
W* Make(QWidget* parent, const char* name, int x, int y, int width, int height) {
  auto* widget = new W(parent);
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(x, y, width, height);
  return widget;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int x, int y, int width, int height,
                        const QString& caption) {
  auto* button = Make<QPushButton>(parent, name, x, y, width, height);
  button->setText(caption);
  button->setAutoDefault(false);
  return button;
}

ByteEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int width, int height,
                   const char* utf8Text) {
  auto* edit = Make<ByteEdit>(parent, name, x, y, width, height);
  edit->SetText(Cp932FromUtf8(utf8Text));
  return edit;
}

Panel* MakePanel(QWidget* parent, const char* name, int x, int y, int width, int height,
                 const QString& caption, Panel::Bevel outer, Panel::Bevel inner) {
  auto* panel = Make<Panel>(parent, name, x, y, width, height);
  panel->SetCaption(caption);
  panel->SetBevels(outer, inner);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, int width, int height,
                  const QString& caption) {
  auto* label = Make<QLabel>(parent, name, x, y, width, height);
  label->setText(caption);
  return label;
}

SpinEdit* MakeSpinEdit(QWidget* parent, const char* name, int x, int y, int width, int height,
                       int min, int max) {
  auto* spin = Make<SpinEdit>(parent, name, x, y, width, height);
  spin->SetMinValue(min);
  spin->SetMaxValue(max);
  spin->SetText(QStringLiteral("1"));
  return spin;
}

QScrollArea* MakeScrollBox(QWidget* parent, const char* name, QWidget* content) {
  auto* box = new QScrollArea(parent);
  box->setObjectName(QLatin1String(name));
  box->setFocusPolicy(Qt::NoFocus);
  box->setWidgetResizable(false);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box->setWidget(content);
  return box;
}

QWidget* MakePage(QStackedWidget* notebook, const char* caption) {
  auto* page = new QWidget;
  page->setObjectName(QLatin1String(caption));
  notebook->addWidget(page);
  return page;
}

QBoxLayout* Docking(QBoxLayout::Direction direction, QWidget* page) {
  auto* layout = new QBoxLayout(direction, page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

constexpr auto kNone = Panel::Bevel::None;

}  // namespace

void TForm1::BuildLayout() {
  InstallFontSubstitutes();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Mozaikan"));
  setFont(FontOf(kPGothic, 16));
  resize(570, 402);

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
  auto* client = Docking(QBoxLayout::TopToBottom, this);
  client->addWidget(Notebook1, 1);
  client->addWidget(TabSet1);

  ActionList1 = new QObject(this);
  ActionList1->setObjectName(QStringLiteral("ActionList1"));
  QAction** actions[] = {&Action1, &Action2, &Action3, &Action4};
  for (int i = 0; i < 4; ++i) {
    *actions[i] = new QAction(ActionList1);
    (*actions[i])->setObjectName(QStringLiteral("Action%1").arg(i + 1));
  }

  BuildMainPage(MakePage(Notebook1, "Main"));
  BuildMojiDataPage(MakePage(Notebook1, "MojiData"));
  BuildPicturePage(MakePage(Notebook1, "Picture"));
  BuildKanjiSetPage(MakePage(Notebook1, "Kanji_set"));
  MakePage(Notebook1, "ini");
  BuildElsePage(MakePage(Notebook1, "else"));
  Notebook1->setCurrentIndex(0);
}

void TForm1::BuildMainPage(QWidget* page) {
  Panel1 = MakePanel(page, "Panel1", 0, 0, 169, 381, QStringLiteral("Panel1"),
                     Panel::Bevel::Lowered, Panel::Bevel::Raised);
  Panel1->setFixedWidth(169);
  Edit2 = MakeEdit(Panel1, "Edit2", 8, 8, 153, 24, kPictureMask);
  Button2 = MakeButton(Panel1, "Button2", 8, 272, 75, 25, QStringLiteral("&Work"));
  Button5 = MakeButton(Panel1, "Button5", 88, 272, 75, 25, QStringLiteral("e&Xit"));
  FileListBox1 = Make<FileListBox>(Panel1, "FileListBox1", 8, 40, 153, 193);
  FileListBox1->SetMask(kPictureMask);
  FileListBox1->SetFileEdit(Edit2);
  Panel6 = MakePanel(Panel1, "Panel6", 56, 240, 105, 25, QStringLiteral("Panel6"),
                     Panel::Bevel::Lowered, kNone);
  SpinEdit2 = MakeSpinEdit(Panel1, "SpinEdit2", 8, 240, 41, 26, 1, 100);
  // Below the buttons, where the panel was empty: no other control moves.
  CheckBox1 = Make<QCheckBox>(Panel1, "CheckBox1", 8, 304, 153, 20);
  CheckBox1->setText(QString::fromUtf8(kShapeMethodCaption));
  CheckBox1->setChecked(ShapeMethodChosen());

  Image1 = Make<ImageView>(nullptr, "Image1", 0, 0, kBlankViewWidth, kBlankViewHeight);
  ScrollBox1 = MakeScrollBox(page, "ScrollBox1", Image1);
  auto* layout = Docking(QBoxLayout::LeftToRight, page);
  layout->addWidget(Panel1);
  layout->addWidget(ScrollBox1, 1);
}

void TForm1::BuildMojiDataPage(QWidget* page) {
  Memo1 = new MemoView(pane_, page);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(145, 0, 425, 381);
  Memo1->setFont(FontOf(kGothic, 11));
  Panel8 = MakePanel(page, "Panel8", 0, 0, 145, 381, QStringLiteral("Panel8"),
                     Panel::Bevel::Lowered, Panel::Bevel::Raised);
  Panel8->setFixedWidth(145);
  Button13 = MakeButton(Panel8, "Button13", 8, 256, 65, 25, QStringLiteral("更新(&R)"));
  Button14 = MakeButton(Panel8, "Button14", 8, 288, 65, 25, QStringLiteral("Button14"));
  FileListBox2 = Make<FileListBox>(Panel8, "FileListBox2", 8, 40, 129, 209);
  Edit5 = MakeEdit(Panel8, "Edit5", 8, 8, 129, 24, "*.txt");
  FileListBox2->SetMask(Cp932FromUtf8("*.txt"));
  FileListBox2->SetFileEdit(Edit5);
  Button11 = MakeButton(Panel8, "Button11", 8, 320, 65, 25, QStringLiteral("印刷(&P)"));

  auto* layout = Docking(QBoxLayout::LeftToRight, page);
  layout->addWidget(Panel8);
  layout->addWidget(Memo1, 1);
}

void TForm1::BuildPicturePage(QWidget* page) {
  Image3 = Make<ImageView>(nullptr, "Image3", 0, 0, 281, 241);
  ScrollBox2 = MakeScrollBox(page, "ScrollBox2", Image3);
  Panel7 = MakePanel(page, "Panel7", 0, 340, 570, 41, QStringLiteral("Panel7"),
                     Panel::Bevel::Lowered, Panel::Bevel::Raised);
  Panel7->setFixedHeight(41);
  Button10 = MakeButton(Panel7, "Button10", 160, 8, 75, 25, QStringLiteral("保存"));
  Button12 = MakeButton(Panel7, "Button12", 88, 8, 65, 25, QStringLiteral("伸縮"));
  Button9 = MakeButton(Panel7, "Button9", 8, 8, 73, 25, QStringLiteral("画像化"));

  auto* layout = Docking(QBoxLayout::TopToBottom, page);
  layout->addWidget(ScrollBox2, 1);
  layout->addWidget(Panel7);
}

void TForm1::BuildKanjiSetPage(QWidget* page) {
  Panel3 = MakePanel(page, "Panel3", 8, 72, 553, 89, QString(), Panel::Bevel::Lowered,
                     Panel::Bevel::Raised);
  Panel3->setFont(FontOf(kGothic, 21));
  Edit3 = MakeEdit(Panel3, "Edit3", 112, 32, 433, 29, "Edit3");
  Panel2 = MakePanel(Panel3, "Panel2", 56, 8, 49, 33, QStringLiteral("Panel2"),
                     Panel::Bevel::Lowered, kNone);
  Panel4 = MakePanel(Panel3, "Panel4", 56, 48, 49, 33, QStringLiteral("Panel4"),
                     Panel::Bevel::Lowered, kNone);
  Label1 = MakeLabel(Panel3, "Label1", 8, 16, 44, 21, QStringLiteral("濃度"));
  Label2 = MakeLabel(Panel3, "Label2", 8, 56, 44, 21, QStringLiteral("偏り"));

  Edit1 = MakeEdit(page, "Edit1", 8, 168, 41, 24, "Edit1");
  Edit1->setFont(FontOf(kGothic, 16));
  Button1 = MakeButton(page, "Button1", 264, 16, 75, 25, QStringLiteral("Button1"));
  Button1->hide();
  Button6 = MakeButton(page, "Button6", 288, 232, 75, 25, QStringLiteral("追加"));
  Button8 = MakeButton(page, "Button8", 384, 232, 75, 25, QStringLiteral("保存"));
  Panel5 = MakePanel(page, "Panel5", 376, 16, 41, 33, QStringLiteral("Panel5"),
                     Panel::Bevel::Raised, kNone);
  Panel5->hide();
  SpinEdit1 = MakeSpinEdit(page, "SpinEdit1", 64, 168, 49, 26, 1, 1);
  Edit4 = MakeEdit(page, "Edit4", 8, 200, 553, 24, "Edit4");
  Edit4->setFont(FontOf(kGothic, 16));
  Image2 = Make<ImageView>(page, "Image2", 16, 8, 180, 55);
  Image2->SetAutoSize(true);
  Image2->SetTransparent(true);
  Image2->SetPicture(LegendPicture());
  Label3 = MakeLabel(page, "Label3", 120, 172, 80, 16, QStringLiteral("個めの漢字"));
}

void TForm1::BuildElsePage(QWidget* page) {
  Button3 = MakeButton(page, "Button3", 24, 200, 75, 25, QStringLiteral("英数記号"));
  Edit6 = MakeEdit(page, "Edit6", 24, 80, 537, 24, "Edit6");
  Panel9 =
      MakePanel(page, "Panel9", 24, 16, 313, 25, QStringLiteral("新たな「漢字の濃淡ファイル」作成"),
                Panel::Bevel::Lowered, Panel::Bevel::Raised);
  Button16 =
      MakeButton(page, "Button16", 24, 48, 185, 25, QStringLiteral("現在のファイルのクリア"));
  Edit7 = MakeEdit(page, "Edit7", 440, 16, 113, 24, "Edit7");
  Button17 = MakeButton(page, "Button17", 24, 112, 75, 25, QStringLiteral("分類"));
  Button18 = MakeButton(page, "Button18", 112, 112, 75, 25, QStringLiteral("保存"));
  Panel10 = MakePanel(page, "Panel10", 24, 168, 241, 25, QStringLiteral("「半角ファイル」作成"),
                      Panel::Bevel::Lowered, Panel::Bevel::Raised);
  Button4 = MakeButton(page, "Button4", 112, 200, 75, 25, QStringLiteral("片仮名"));
  Label4 = MakeLabel(page, "Label4", 368, 20, 61, 16, QStringLiteral("FileName"));
}

void TForm1::SetFocusOrder() {
  for (int page = 0; page < Notebook1->count(); ++page) SetReadingTabOrder(Notebook1->widget(page));
}

void TForm1::ConnectHandlers() {
  const auto on = [this](void (TForm1::*handler)()) {
    return [this, handler] { RunUserEvent([this, handler] { (this->*handler)(); }); };
  };
  connect(TabSet1, &QTabBar::currentChanged, this, on(&TForm1::TabSet1Click));
  connect(Action1, &QAction::triggered, this, on(&TForm1::Action1Execute));

  for (ByteEdit* edit : {Edit2, Edit5, Edit3, Edit1, Edit4, Edit6, Edit7}) edit->SetEventSink(this);
  for (SpinEdit* spin : {SpinEdit1, SpinEdit2}) spin->SetEventSink(this);
  for (FileListBox* list : {FileListBox1, FileListBox2}) list->SetEventSink(this);

  Edit2->SetChangeHandler([this] { Edit2Change(); });
  SpinEdit2->SetChangeHandler([this] { SpinEdit2Change(); });
  connect(Button2, &QPushButton::clicked, this, on(&TForm1::Button2Click));
  connect(Button5, &QPushButton::clicked, this, on(&TForm1::Button5Click));
  connect(CheckBox1, &QCheckBox::toggled, this, [](bool checked) { ChooseShapeMethod(checked); });

  Edit5->SetChangeHandler([this] { Edit5Change(); });
  connect(Button13, &QPushButton::clicked, this, on(&TForm1::Button13Click));
  connect(Button11, &QPushButton::clicked, this, on(&TForm1::Button11Click));

  connect(Button9, &QPushButton::clicked, this, on(&TForm1::Button9Click));
  connect(Button12, &QPushButton::clicked, this, on(&TForm1::Button12Click));
  connect(Button10, &QPushButton::clicked, this, on(&TForm1::Button10Click));

  Edit4->SetChangeHandler([this] { Edit4Change(); });
  SpinEdit1->SetChangeHandler([this] { SpinEdit1Change(); });
  Edit1->SetChangeHandler([this] { Edit1Change(); });
  connect(Button1, &QPushButton::clicked, this, on(&TForm1::Button1Click));
  connect(Image2, &ImageView::PointerMoved, this, [this](int x, int y) { Image2MouseMove(x, y); });
  connect(Image2, &ImageView::Clicked, this, on(&TForm1::Image2Click));
  connect(Button6, &QPushButton::clicked, this, on(&TForm1::Button6Click));
  connect(Button8, &QPushButton::clicked, this, on(&TForm1::Button8Click));

  connect(Button16, &QPushButton::clicked, this, on(&TForm1::Button16Click));
  connect(Button17, &QPushButton::clicked, this, on(&TForm1::Button17Click));
  connect(Button18, &QPushButton::clicked, this, on(&TForm1::Button18Click));
  connect(Button3, &QPushButton::clicked, this, on(&TForm1::Button3Click));
  connect(Button4, &QPushButton::clicked, this, on(&TForm1::Button4Click));
}

}  // namespace mozaikan
