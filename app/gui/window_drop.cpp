// Files dropped on the window. A picture (a name the picture list's mask
// matches) dropped anywhere is chosen as if picked in that list: its path goes
// into the name field Edit2, whose change handler loads and shows it, and the
// tab strip turns to page "Main". A text file (a name the text file list's
// mask matches) dropped while page "MojiData" is shown opens in the text pane
// through that page's name field Edit5. Anything else is not taken.
#include <QTabBar>
#include <string_view>

#include "app/gui/main_window.h"
#include "base/dropped_file.h"
#include "base/file_system.h"
#include "convert/gui/conversion_page.h"
#include "output/gui/moji_data_page.h"
#include "picture/picture_limits.h"
#include "widgets/file_list_box.h"

namespace mozaikan {
namespace {

constexpr int kMojiDataPage = 1;

bool MatchesMask(const Bytes& name, const Bytes& mask) {
  size_t start = 0;
  for (;;) {
    const size_t end = mask.find(';', start);
    if (MatchesPattern(name, mask.substr(start, end - start))) return true;
    if (end == Bytes::npos) return false;
    start = end + 1;
  }
}

Bytes BareName(const std::string& osPath) {
  return NameFromOs(std::string_view(osPath).substr(osPath.rfind('/') + 1));
}

}  // namespace

TForm1::DropKind TForm1::KindOfDrop(const std::string& osPath) const {
  const Bytes name = BareName(osPath);
  if (MatchesMask(name, conversionPage_->PictureMask())) return DropKind::Picture;
  if (PageIndex() == kMojiDataPage && MatchesMask(name, mojiDataPage_->TextMask()))
    return DropKind::Text;
  return DropKind::None;
}

void TForm1::FileDropped(const std::string& osPath) {
  RunUserEvent([&] {
    switch (KindOfDrop(osPath)) {
      case DropKind::Picture: {
        const Bytes name = CheckDroppedFile(osPath, kMaxPictureFileBytes,
                                            PictureFileTooLargeError(ExactNameFromOs(osPath)));
        TabSet1->setCurrentIndex(0);
        ShowPage(0);  // also when the tab already was, as on the builder page
        conversionPage_->ChoosePicture(name);
        break;
      }
      case DropKind::Text:
        // The pane reads at most its capacity, whatever the file's size.
        mojiDataPage_->OpenText(CheckDroppedFile(osPath, UINT64_MAX, TextTooLargeError()));
        break;
      case DropKind::None:
        break;
    }
  });
}

}  // namespace mozaikan
