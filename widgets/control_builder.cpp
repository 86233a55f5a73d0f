#include "widgets/control_builder.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <map>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "widgets/byte_edit.h"
#include "widgets/file_list_box.h"
#include "widgets/image_view.h"
#include "widgets/memo_view.h"
#include "widgets/page_context.h"
#include "widgets/panel.h"
#include "widgets/program_fonts.h"
#include "widgets/spin_edit.h"

namespace mozaikan {
namespace {

// A caption of the table; an empty one is no caption at all.
QString Caption(const char* utf8) { return utf8 && *utf8 ? QString::fromUtf8(utf8) : QString(); }

template <class W>
W* Make(QWidget* parent, const ControlRow& row) {
  auto* control = new W(parent);
  control->setObjectName(QLatin1String(row.name));
  control->setGeometry(row.place.x, row.place.y, row.place.width, row.place.height);
  return control;
}

// A scroll box takes its place from its docking alone: placed before, it
// would lay out its hidden scroll bars for that place.
QScrollArea* MakeScrollBox(QWidget* parent, const ControlRow& row) {
  auto* box = new QScrollArea(parent);
  box->setObjectName(QLatin1String(row.name));
  box->setFocusPolicy(Qt::NoFocus);
  box->setWidgetResizable(false);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return box;
}

QWidget* MakeControl(QWidget* parent, const ControlRow& row, const PageContext& shared) {
  switch (row.kind) {
    case ControlKind::Panel: {
      auto* panel = Make<Panel>(parent, row);
      panel->SetCaption(Caption(row.caption));
      panel->SetBevels(row.outer, row.inner);
      return panel;
    }
    case ControlKind::Button: {
      auto* button = Make<QPushButton>(parent, row);
      button->setText(Caption(row.caption));
      button->setAutoDefault(false);
      return button;
    }
    case ControlKind::Edit: {
      auto* edit = Make<ByteEdit>(parent, row);
      if (row.caption) edit->SetText(Cp932FromUtf8(row.caption));
      edit->SetEventSink(&shared.events);
      return edit;
    }
    case ControlKind::Label: {
      auto* label = Make<QLabel>(parent, row);
      label->setText(Caption(row.caption));
      return label;
    }
    case ControlKind::SpinEdit: {
      auto* spin = Make<SpinEdit>(parent, row);
      spin->SetMinValue(row.minValue);
      spin->SetMaxValue(row.maxValue);
      spin->SetText(Caption(row.caption));
      spin->SetEventSink(&shared.events);
      return spin;
    }
    case ControlKind::CheckBox: {
      auto* box = Make<QCheckBox>(parent, row);
      box->setText(Caption(row.caption));
      return box;
    }
    case ControlKind::ComboBox: {
      auto* combo = Make<QComboBox>(parent, row);
      for (const Choice& choice : row.choices)
        combo->addItem(Caption(choice.caption), QString::fromUtf8(choice.value));
      return combo;
    }
    case ControlKind::FileList: {
      auto* list = Make<FileListBox>(parent, row);
      list->SetEventSink(&shared.events);
      return list;
    }
    case ControlKind::Image:
      return Make<ImageView>(parent, row);
    case ControlKind::ScrollBox:
      return MakeScrollBox(parent, row);
    case ControlKind::Memo: {
      auto* memo = new MemoView(shared.pane, parent);
      memo->setObjectName(QLatin1String(row.name));
      memo->setGeometry(row.place.x, row.place.y, row.place.width, row.place.height);
      return memo;
    }
  }
  return nullptr;
}

using Made = std::map<std::string, QWidget*>;

// A control of the table made so far, by its name; a row that names any other
// (a parent must come before its controls) is a fault of the table.
QWidget* MadeBefore(const Made& made, const ControlRow& row, const char* name) {
  const auto found = made.find(name);
  if (found == made.end()) qFatal("control %s names %s, which is not made", row.name, name);
  return found->second;
}

// Controls docked as the client share its place; the page shows one of them
// at a time.
void DockControls(QWidget* page, const ControlTable& table, const Made& made) {
  std::vector<QWidget*> left, clients, bottom;
  for (const ControlRow& row : table) {
    QWidget* control = made.at(row.name);
    if (row.dock == Dock::Left) {
      control->setFixedWidth(row.place.width);
      left.push_back(control);
    } else if (row.dock == Dock::Bottom) {
      control->setFixedHeight(row.place.height);
      bottom.push_back(control);
    } else if (row.dock == Dock::Client) {
      clients.push_back(control);
    }
  }
  if (clients.empty() && left.empty() && bottom.empty()) return;
  auto* layout =
      new QBoxLayout(left.empty() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QWidget* control : left) layout->addWidget(control);
  for (QWidget* client : clients) layout->addWidget(client, 1);
  for (QWidget* control : bottom) layout->addWidget(control);
}

void NameForAssistiveTechnology(const ControlRow& row, const Made& made) {
  QWidget* control = made.at(row.name);
  if (row.explains) {
    auto* label = static_cast<QLabel*>(control);
    QWidget* buddy = MadeBefore(made, row, row.explains);
    label->setBuddy(buddy);
    // A panel keeps its caption as its name; the label says what it is.
    if (qobject_cast<Panel*>(buddy))
      buddy->setAccessibleDescription(label->text());
    else
      buddy->setAccessibleName(label->text());
  }
  if (row.accessibleName) control->setAccessibleName(QString::fromUtf8(row.accessibleName));
  if (row.description) control->setAccessibleDescription(QString::fromUtf8(row.description));
}

}  // namespace

void BuildControls(QWidget* page, const ControlTable& table, const PageContext& shared) {
  Made made;
  for (const ControlRow& row : table) {
    // The control that fills a scroll box is made without a parent and
    // handed to the box.
    QWidget* parent = row.parent == kOnPage ? page : MadeBefore(made, row, row.parent);
    auto* box = qobject_cast<QScrollArea*>(parent);
    QWidget* control = MakeControl(box ? nullptr : parent, row, shared);
    if (box) box->setWidget(control);
    if (row.fontFace) control->setFont(FontOf(row.fontFace, row.fontPixels));
    if (row.hidden) control->hide();
    made[row.name] = control;
  }
  DockControls(page, table, made);
  for (const ControlRow& row : table) NameForAssistiveTechnology(row, made);
}

}  // namespace mozaikan
