#include "app/gui/accessible_names.h"

#include <QLabel>
#include <QWidget>

namespace mozaikan {
namespace {

// A control and the label that explains it.
struct Buddy {
  const char* label;
  const char* control;
};

// A control and what it is called where no label explains it.
struct Name {
  const char* control;
  const char* name;
};

// A display panel or a picture and a short description of what it shows.
struct Description {
  const char* control;
  const char* description;
};

constexpr Buddy kBuddies[] = {
    {"Label1", "Panel2"},     // 濃度: the density measured
    {"Label2", "Panel4"},     // 偏り: the bias class
    {"Label3", "SpinEdit1"},  // 個めの漢字: which character of the input line
    {"Label4", "Edit7"},      // FileName: the builder's output file
};

constexpr Name kNames[] = {
    {"Edit2", "画像ファイル名"},
    {"FileListBox1", "画像ファイルの一覧"},
    {"SpinEdit2", "ブロックの大きさ"},
    {"Image1", "元の画像"},
    {"Memo1", "文字データ"},
    {"Edit5", "テキストファイル名"},
    {"FileListBox2", "テキストファイルの一覧"},
    {"Image3", "文字絵の画像"},
    {"Panel3", "濃度と偏り"},
    {"Edit3", "候補の漢字"},
    {"Edit1", "選んだ漢字"},
    {"Edit4", "漢字を入力する場所"},
    {"Image2", "偏りの凡例"},
    {"Edit6", "クリップボードの文字"},
};

constexpr Description kDescriptions[] = {
    {"Panel6", "格子の大きさ（横x縦）"},
    {"Image1", "選んだ画像をそのままの大きさで表示"},
    {"Image3", "文字データを描いた画像"},
    {"Image2", "九つの偏りの分類。矢印キーで選び、スペースキーで決める"},
};

QWidget* Control(QWidget* window, const char* name) {
  return window->findChild<QWidget*>(QLatin1String(name));
}

}  // namespace

void NameControlsForAssistiveTechnology(QWidget* window) {
  for (const Buddy& pair : kBuddies) {
    auto* label = qobject_cast<QLabel*>(Control(window, pair.label));
    QWidget* control = Control(window, pair.control);
    if (!label || !control) continue;
    label->setBuddy(control);
    // A panel keeps its caption as its name; the label says what it is.
    if (control->inherits("mozaikan::Panel"))
      control->setAccessibleDescription(label->text());
    else
      control->setAccessibleName(label->text());
  }
  for (const Name& name : kNames)
    if (QWidget* control = Control(window, name.control))
      control->setAccessibleName(QString::fromUtf8(name.name));
  for (const Description& description : kDescriptions)
    if (QWidget* control = Control(window, description.control))
      control->setAccessibleDescription(QString::fromUtf8(description.description));
}

}  // namespace mozaikan
