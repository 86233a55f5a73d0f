// Page "MojiData" (tab 文字データ): the text pane shown in Memo1, where the
// art is read and edited; a text file chosen in the list, or typed into the
// name field Edit5, is loaded into the pane; 更新 reads the list again and
// 印刷 signs the art and prints it under the source picture's name. Ctrl+S
// saves the pane to the file it belongs to (the one it was read from or made
// for), asking first when that file is not the one the pane knows.
//
// The page lives with the printing it commands: beside the generic text
// view and file list, printing the art is all it does of its own.
#pragma once

#include "widgets/window_page.h"

namespace mozaikan {

class ByteEdit;
class FileListBox;
class MemoView;

class MojiDataPage : public WindowPage {
  Q_OBJECT

 public:
  MojiDataPage(QStackedWidget* notebook, const PageContext& shared);

  // The view of the text pane.
  MemoView& Memo() const { return *Memo1; }
  // The text list's mask.
  const Bytes& TextMask() const;
  // Opens a text file as if its name had been typed into Edit5.
  void OpenText(const Bytes& name);

  void Edit5Change();
  void Button13Click();
  void Button11Click();
  void SavePane();

 private:
  MemoView* Memo1;
  FileListBox* FileListBox2;
  ByteEdit* Edit5;
};

}  // namespace mozaikan
