/*
 * Builds the settings page from the table kArtOptions. OptionRows lays out one row for each option
 * at fixed pixel positions. OptionControls keeps those rows in a static, so the ControlTable's
 * pointer stays valid. The constructor then binds each combo box or file name edit to its key in
 * shared_.options, and the Changed signal keeps combo boxes in step when a value is changed
 * elsewhere. resizeEvent puts the art pane right of the options or below them.
 */
#include "app/gui/settings_page.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <algorithm>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "art/gui/look_options.h"
#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "convert/gui/art_settings.h"
#include "output/gui/art_pane.h"
#include "widgets/byte_edit.h"
#include "widgets/remembered_options.h"

namespace mozaikan {
namespace {

struct ArtOption {
  const char* name;  // the command line's option without "--"
  const char* key;   // in the settings file
  const char* says;  // the label after the name (UTF-8)
  Choices choices;   // none: a file name
};

// show() selects the entry whose data equals the stored value, and falls back to the first entry
// when none matches.
constexpr Choice kMethods[] = {{"false", "tone（濃淡で選ぶ）"}, {"true", "shape（形で選ぶ）"}};
constexpr Choice kTones[] = {{"", "選び方のまま（shape は auto）"},
                             {"auto", "auto（画像ごとに合わせる）"},
                             {"linear", "linear（そのまま）"}};
constexpr Choice kEfforts[] = {{"1", "1（一つずつ選ぶ）"},
                               {"2", "2（全体を見直す、遅い）"},
                               {"3", "3（近くで見た形も見直す、さらに遅い）"}};
constexpr Choice kBackgrounds[] = {{"light", "light（白地に黒い文字）"},
                                   {"dark", "dark（黒地に明るい文字）"}};
constexpr Choice kColours[] = {{"false", "none（一色）"}, {"true", "full（画像の色で描く）"}};

// The table option has no choices (count 0), so it gets an edit and a browse button instead of a
// combo box.
constexpr ArtOption kArtOptions[] = {
    {"method", kShapeMethodKey, "選び方", kMethods},
    {"tone", kToneMappingKey, "濃淡の対応", kTones},
    {"effort", kEffortKey, "形で選ぶ手間", kEfforts},
    {"background", kBackgroundKey, "地の色", kBackgrounds},
    {"colour", kColourKey, "文字の色（カラー）", kColours},
    {"table", kTableFileKey, "文字の表（空なら MSG.dll）", {}},
};

// Rows of the layout, pixels at 96 dpi.
constexpr int kTop = 16, kRowHeight = 40, kLabelX = 16, kLabelWidth = 232, kControlX = 256;
constexpr int kChoiceWidth = 240, kFileWidth = 208, kBrowseWidth = 75, kHeight = 24;
// The art goes right of the options when at least this wide, else below.
constexpr int kOptionsWidth = kControlX + kFileWidth + 8 + kBrowseWidth + 16;
// The art goes beside only when the page is at least 563 + 240 = 803 pixels wide, so at the
// window's minimum width of 570 it goes below.
constexpr int kArtBeside = 240;

// Names of the controls made at run time, kept as long as the program runs.
const char* Keep(std::string name) {
  // A deque never moves its elements when it grows, so each c_str() pointer handed out stays
  // valid; a vector could reallocate and leave them dangling.
  static std::deque<std::string> names;
  return names.emplace_back(std::move(name)).c_str();
}

const char* LabelOf(const ArtOption& option) {
  return Keep("--" + std::string(option.name) + "　" + option.says);
}

std::vector<ControlRow> OptionRows() {
  std::vector<ControlRow> rows;
  // The rows start at y = 16 and step by 40 pixels: 16, 56, … 216 for the six options.
  int y = kTop;
  for (const ArtOption& option : kArtOptions) {
    if (option.choices.count > 0) {
      rows.push_back(
          ComboBoxRow(option.name, kOnPage, {kControlX, y, kChoiceWidth, kHeight}, option.choices));
    } else {
      rows.push_back(EditRow(option.name, kOnPage, {kControlX, y, kFileWidth, kHeight}, ""));
      // The button sits 8 pixels right of the edit, at x = 472, and is one pixel taller than the
      // edit.
      rows.push_back(ButtonRow(Keep(std::string(option.name) + "Browse"), kOnPage,
                               {kControlX + kFileWidth + 8, y, kBrowseWidth, kHeight + 1}, "参照…")
                         .Named(Keep("--" + std::string(option.name) + " のファイルを選ぶ")));
    }
    // Explains ties the label to its control, so the label's text becomes the control's name.
    rows.push_back(LabelRow(Keep(std::string(option.name) + "Label"), kOnPage,
                            {kLabelX, y, kLabelWidth, kHeight}, LabelOf(option))
                       .Explains(option.name));
    y += kRowHeight;
  }
  return rows;
}

ControlTable OptionControls() {
  // The rows are built once, at the first call, and live for the whole run.
  static const std::vector<ControlRow> rows = OptionRows();
  return ControlTable(rows.data(), rows.size());
}

// The settings file holds names as the system has them.
Bytes NameOf(const QString& text) { return Cp932NameFromUtf8(text.toUtf8().toStdString()); }
QString TextOf(const Bytes& name) { return QString::fromStdString(Utf8FromCp932Name(name)); }

}  // namespace

SettingsPage::SettingsPage(QStackedWidget* notebook, const PageContext& shared)
    : WindowPage(notebook, "ini", shared, OptionControls()),
      art_(new ArtPane(QStringLiteral("文字絵"),
                       QStringLiteral("選んだ画像の文字絵。設定を変えるとすぐに描き直す"), this)) {
  art_->setObjectName(QStringLiteral("settingsArt"));
  for (const ArtOption& option : kArtOptions) {
    if (option.choices.count > 0) {
      BindChoice(Find<QComboBox>(option.name), option.key);
    } else {
      auto* edit = Find<ByteEdit>(option.name);
      BindFileName(edit, option.key);
      const std::string browse = std::string(option.name) + "Browse";
      OnClick(browse.c_str(), [this, edit, key = option.key] { ChooseFile(edit, key); });
    }
  }
}

void SettingsPage::resizeEvent(QResizeEvent* event) {
  WindowPage::resizeEvent(event);
  // 16 + 6 × 40 = 256 pixels, just below the last row.
  const int below = kTop + static_cast<int>(std::size(kArtOptions)) * kRowHeight;
  if (width() - kOptionsWidth >= kArtBeside)
    art_->setGeometry(kOptionsWidth, 0, width() - kOptionsWidth, height());
  else
    art_->setGeometry(0, below, width(), std::max(0, height() - below));
}

void SettingsPage::BindChoice(QComboBox* combo, const char* key) {
  const auto show = [combo, key, &options = shared_.options] {
    // Blocking the combo's signals stops the index change from firing currentIndexChanged and
    // writing the value straight back into the options.
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(std::max(0, combo->findData(options.Value(QLatin1String(key)))));
  };
  show();
  connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, key] {
    shared_.options.SetValue(QLatin1String(key), combo->currentData().toString());
  });
  // Because the combo is the context object, the connection ends when the combo is destroyed. Any
  // source of a change to this key re-shows the value.
  connect(&shared_.options, &RememberedOptions::Changed, combo,
          [show, key](const QString& changed) {
            if (changed == QLatin1String(key)) show();
          });
}

void SettingsPage::BindFileName(ByteEdit* edit, const char* key) {
  edit->SetHoldsFileName(true);
  edit->SetText(NameOf(shared_.options.Value(QLatin1String(key))));
  // A name is taken once it is typed whole, not at every letter.
  connect(edit, &QLineEdit::editingFinished, this, [this, edit, key] {
    shared_.options.SetValue(QLatin1String(key), TextOf(edit->Text()));
  });
}

void SettingsPage::ChooseFile(ByteEdit* edit, const char* key) {
  const QString chosen =
      QFileDialog::getOpenFileName(&shared_.window, QStringLiteral("文字の表のファイル"), QString(),
                                   QStringLiteral("文字の表 (*.dll *.txt);;すべて (*)"));
  // An empty string means the dialog was cancelled; nothing changes.
  if (chosen.isEmpty()) return;
  // A file of the working folder is named as the window names files there.
  const QString name = QDir::current().relativeFilePath(chosen);
  // Working folder /home/a/art and a chosen /home/a/art/t/x.dll give "t/x.dll". A chosen
  // /tmp/x.dll gives a name starting with "..", so the absolute path is kept.
  edit->SetText(NameOf(name.startsWith(QLatin1String("..")) ? chosen : name));
  // The stored value is read back from the edit, so it matches the CP932 name the edit shows.
  shared_.options.SetValue(QLatin1String(key), TextOf(edit->Text()));
}

}  // namespace mozaikan
