// Page "Main": the source picture chosen in the file list or typed into the
// name field, the grid size for the block size, and the Work command.
#include "base/cp932.h"
#include "base/file_system.h"
#include "app/gui/byte_edit.h"
#include "app/gui/image_view.h"
#include "app/gui/main_window.h"
#include "app/gui/panel.h"
#include "app/gui/spin_edit.h"
#include "convert/source_picture.h"
#include "convert/work_command.h"

namespace mozaikan {

void TForm1::ShowSourcePicture() {
  Image1->SetPicture(picture_->Display);
  Image1->resize(picture_->Width, picture_->Height);
}

void TForm1::Edit2Change() {
  const Bytes name = Edit2->Text();
  if (!FileExists(name)) return;
  *picture_ = LoadSourcePicture(name);
  ShowSourcePicture();
  Action1Execute();
}

void TForm1::SpinEdit2Change() {
  if (Edit2->Text() != kPictureMask) Action1Execute();
}

void TForm1::Action1Execute() {
  Panel6->SetCaption(
      Cp932ToQString(GridSizeText(Image1->width(), Image1->height(), SpinEdit2->Value())));
}

void TForm1::Button2Click() {
  // Image1 shows the picture the command reloaded, even when a later step
  // failed.
  struct ShowPictureAfter {
    TForm1* form;
    ~ShowPictureAfter() {
      try {
        form->ShowSourcePicture();
      } catch (...) {
      }
    }
  } showAfter{this};
  RunWorkCommand(Edit2->Text(), SpinEdit2->Value(), table_, random_, pane_, *picture_);
}

}  // namespace mozaikan
