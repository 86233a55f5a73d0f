#include "convert/gui/conversion_page.h"

#include <QCheckBox>

#include "base/cp932.h"
#include "base/file_system.h"
#include "base/gui/byte_edit.h"
#include "base/gui/image_view.h"
#include "base/gui/long_work.h"
#include "base/gui/panel.h"
#include "base/gui/spin_edit.h"
#include "base/progress.h"
#include "convert/work_job.h"

namespace mozaikan {

ConversionPage::ConversionPage(const Controls& controls, const GlyphTable& table,
                               GlyphRandom& random, TextPane& pane, ShapesOf shapesOf)
    : c_(controls), table_(table), random_(random), pane_(pane), shapesOf_(std::move(shapesOf)) {}

void ConversionPage::ShowSourcePicture() {
  c_.Image1->SetPicture(picture_.Display);
  c_.Image1->resize(picture_.Width, picture_.Height);
}

void ConversionPage::Edit2Change() {
  const Bytes name = c_.Edit2->Text();
  if (!FileExists(name)) return;
  SourcePicture loaded;
  if (!LongWork::Run(c_.Window, QStringLiteral("画像を読み込んでいます…"), [&](Progress& progress) {
        loaded = LoadSourcePicture(name);
        progress.Check();
      }))
    return;
  picture_ = std::move(loaded);
  ShowSourcePicture();
  Action1Execute();
}

void ConversionPage::SpinEdit2Change() {
  if (c_.Edit2->Text() != kPictureMask) Action1Execute();
}

void ConversionPage::Action1Execute() {
  c_.Panel6->SetCaption(
      Cp932ToQString(GridSizeText(c_.Image1->width(), c_.Image1->height(), c_.SpinEdit2->Value())));
}

void ConversionPage::Button2Click() {
  // The job works apart from the window, which takes its result only at the
  // end: a Cancel leaves the pane, the picture and the text file as they were.
  const int32_t block = c_.SpinEdit2->Value();
  WorkJob job(c_.Edit2->Text(), block, table_, random_);
  if (!job.Applies()) return;
  // The shapes are drawn only for a Work that converts by them.
  if (c_.CheckBox1->isChecked() && block >= 2) job.ChooseByShape(&shapesOf_(table_));
  if (!LongWork::Run(c_.Window, QStringLiteral("文字に変換しています…"),
                     [&job](Progress& progress) { job.Run(&progress); }))
    return;
  // Image1 shows the picture the command reloaded, even when a later step
  // failed.
  struct ShowPictureAfter {
    ConversionPage* page;
    ~ShowPictureAfter() {
      try {
        page->ShowSourcePicture();
      } catch (...) {
      }
    }
  } showAfter{this};
  job.Commit(pane_, picture_, random_);
}

}  // namespace mozaikan
