#include "convert/gui/conversion_page.h"

#include <QCheckBox>

#include "base/cp932.h"
#include "base/file_system.h"
#include "base/gui/byte_edit.h"
#include "base/gui/image_view.h"
#include "base/gui/panel.h"
#include "base/gui/spin_edit.h"
#include "convert/work_command.h"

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
  picture_ = LoadSourcePicture(name);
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
  const Bytes name = c_.Edit2->Text();
  const int32_t block = c_.SpinEdit2->Value();
  // The shapes are drawn only for a Work that will convert by them.
  const bool byShape =
      c_.CheckBox1->isChecked() && block >= 2 && FileExists(name) && name != kPictureMask;
  RunWorkCommand(name, block, table_, random_, pane_, picture_,
                 byShape ? &shapesOf_(table_) : nullptr);
}

}  // namespace mozaikan
