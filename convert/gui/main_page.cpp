// Page "Main": the source picture chosen in the file list or typed into the
// name field, the grid size for the block size, and the Work command.
#include "base/cp932.h"
#include "base/file_system.h"
#include "app/gui/byte_edit.h"
#include "app/gui/image_view.h"
#include "app/gui/long_work.h"
#include "app/gui/main_window.h"
#include "app/gui/panel.h"
#include "app/gui/spin_edit.h"
#include "convert/source_picture.h"
#include "base/progress.h"
#include "convert/work_job.h"

namespace mozaikan {

void TForm1::ShowSourcePicture() {
  Image1->SetPicture(picture_->Display);
  Image1->resize(picture_->Width, picture_->Height);
}

void TForm1::Edit2Change() {
  const Bytes name = Edit2->Text();
  if (!FileExists(name)) return;
  SourcePicture loaded;
  if (!LongWork::Run(this, QStringLiteral("画像を読み込んでいます…"), [&](Progress& progress) {
        loaded = LoadSourcePicture(name);
        progress.Check();
      }))
    return;
  *picture_ = std::move(loaded);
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
  // The job works apart from the window, which takes its result only at the
  // end: a Cancel leaves the pane, the picture and the text file as they were.
  WorkJob job(Edit2->Text(), SpinEdit2->Value(), table_, random_);
  if (!job.Applies()) return;
  if (!LongWork::Run(this, QStringLiteral("文字に変換しています…"),
                     [&job](Progress& progress) { job.Run(&progress); }))
    return;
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
  job.Commit(pane_, *picture_, random_);
}

}  // namespace mozaikan
