/*
 * Wires the MojiData page. The control table builds the memo and a left panel holding the name
 * field, file list and buttons; the constructor finds them by name and connects handlers. A name
 * in Edit5 loads the file into the shared pane; Ctrl+S runs SavePane; Button11 hands the pane and
 * memo to SignAndPrint.
 */
#include "output/gui/moji_data_page.h"

#include <QKeySequence>
#include <QShortcut>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/error.h"
#include "base/file_system.h"
#include "output/gui/print_command.h"
#include "widgets/byte_edit.h"
#include "widgets/file_list_box.h"
#include "widgets/memo_view.h"
#include "widgets/message_boxes.h"
#include "widgets/program_fonts.h"

namespace mozaikan {
namespace {

constexpr auto kLowered = Panel::Bevel::Lowered;
constexpr auto kRaised = Panel::Bevel::Raised;

// Memo1 docks to the client area and fills whatever Panel8, docked on the left, leaves free.
constexpr ControlRow kControls[] = {
    MemoRow("Memo1", kOnPage, {145, 0, 425, 381})
        .InFont(kGothic, 11)
        .Docked(Dock::Client)
        .Named("文字データ"),
    PanelRow("Panel8", kOnPage, {0, 0, 145, 381}, "Panel8")
        .Bevels(kLowered, kRaised)
        .Docked(Dock::Left),
    ButtonRow("Button13", "Panel8", {8, 256, 65, 25}, "更新(&R)"),
    ButtonRow("Button14", "Panel8", {8, 288, 65, 25}, "Button14"),
    FileListRow("FileListBox2", "Panel8", {8, 40, 129, 209}).Named("テキストファイルの一覧"),
    EditRow("Edit5", "Panel8", {8, 8, 129, 24}, "*.txt").Named("テキストファイル名"),
    ButtonRow("Button11", "Panel8", {8, 320, 65, 25}, "印刷(&P)"),
};

}  // namespace

MojiDataPage::MojiDataPage(QStackedWidget* notebook, const PageContext& shared)
    : WindowPage(notebook, "MojiData", shared, kControls),
      Memo1(Find<MemoView>("Memo1")),
      FileListBox2(Find<FileListBox>("FileListBox2")),
      Edit5(Find<ByteEdit>("Edit5")) {
  FileListBox2->SetMask(Cp932FromUtf8("*.txt"));
  // Ties the list to Edit5, so a name chosen in the list reaches Edit5Change and is loaded from
  // there.
  FileListBox2->SetFileEdit(Edit5);
  Edit5->SetChangeHandler([this] { Edit5Change(); });
  OnClick("Button13", [this] { Button13Click(); });
  OnClick("Button11", [this] { Button11Click(); });
  auto* save = new QShortcut(QKeySequence::Save, this);
  connect(save, &QShortcut::activated, this, AsUserEvent([this] { SavePane(); }));
}

const Bytes& MojiDataPage::TextMask() const { return FileListBox2->Mask(); }

void MojiDataPage::OpenText(const Bytes& name) { Edit5->SetText(name); }

void MojiDataPage::Edit5Change() {
  const Bytes name = Edit5->Text();
  // The mask itself, and names that are not existing files, are ignored, so a half-typed name
  // loads nothing until it names a file.
  if (name == FileListBox2->Mask() || !FileExists(name)) return;
  shared_.pane.Load(name);
}

void MojiDataPage::Button13Click() { FileListBox2->Read(); }

void MojiDataPage::Button11Click() {
  // Printed under the source picture's name from the shared context.
  SignAndPrint(&shared_.window, shared_.pane, *Memo1, shared_.pictureName());
}

void MojiDataPage::SavePane() {
  TextPane& pane = shared_.pane;
  const Bytes name = pane.FileName();
  // A pane with no file name has nowhere to be saved; the user is told to choose a text file or
  // make one in Work.
  if (name.empty()) {
    MessageBoxes::ShowMessage(
        &shared_.window, Cp932FromUtf8("文字データの保存先がありません。テキストファイルを選ぶか、"
                                       "Work で作ってから保存してください。"));
    return;
  }
  // A file the pane did not read or write, or one changed since, is not
  // replaced without asking.
  const std::optional<FileStamp> now = StampOf(name);
  if (now && now != pane.KnownStamp() &&
      !MessageBoxes::Ask(&shared_.window, FormatMessage("ファイル %s を置き換えますか？", name)))
    return;
  pane.Save(name);
  // Reports the written name through the shared context once the pane is saved.
  shared_.fileWritten(name);
}

}  // namespace mozaikan
