// Page "Main": the source picture chosen in the file list or typed into the
// name field, the grid size for the block size, and the Work command.
#include <QCheckBox>

#include "base/cp932.h"
#include "base/file_system.h"
#include "app/gui/byte_edit.h"
#include "app/gui/image_view.h"
#include "app/gui/main_window.h"
#include "app/gui/panel.h"
#include "app/gui/spin_edit.h"
#include "convert/source_picture.h"
#include "convert/work_command.h"
#include "meter/unit_lattices.h"

namespace mozaikan {
namespace {

// The unit shapes of the window's table, drawn at the first Work by shape and
// again only when the table's units change.
UnitShapeCache& WindowShapes() {
  static UnitShapeCache cache;
  return cache;
}

}  // namespace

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
  const int32_t block = SpinEdit2->Value();
  const bool byShape = CheckBox1->isChecked() && block >= 2 && FileExists(Edit2->Text()) &&
                       Edit2->Text() != kPictureMask;
  RunWorkCommand(Edit2->Text(), block, table_, random_, pane_, *picture_,
                 byShape ? &WindowShapes().For(table_) : nullptr);
}

}  // namespace mozaikan
