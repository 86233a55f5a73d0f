// Page "MojiData": the text file viewer. Choosing a text file in the list, or
// typing the name of one, loads it into the text pane.
#include <QPushButton>

#include "app/gui/main_window.h"
#include "base/file_system.h"
#include "base/gui/byte_edit.h"
#include "base/gui/file_list_box.h"

namespace mozaikan {

void TForm1::Edit5Change() {
  const Bytes name = Edit5->Text();
  if (name == FileListBox2->Mask() || !FileExists(name)) return;
  pane_.Load(name);
}

void TForm1::Button13Click() { FileListBox2->Read(); }

}  // namespace mozaikan
