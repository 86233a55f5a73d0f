#include "convert/gui/conversion_page.h"

#include <QCheckBox>

#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/file_system.h"
#include "base/gui/byte_edit.h"
#include "base/gui/file_list_box.h"
#include "base/gui/image_view.h"
#include "base/gui/long_work.h"
#include "base/gui/panel.h"
#include "base/gui/spin_edit.h"
#include "base/pane_colours.h"
#include "base/progress.h"
#include "convert/gui/shape_method_setting.h"
#include "convert/gui/tone_mapping_setting.h"
#include "convert/work_job.h"

namespace mozaikan {
namespace {

constexpr auto kLowered = Panel::Bevel::Lowered;
constexpr auto kRaised = Panel::Bevel::Raised;
constexpr auto kNone = Panel::Bevel::None;

constexpr ControlRow kControls[] = {
    PanelRow("Panel1", kOnPage, {0, 0, 169, 381}, "Panel1")
        .Bevels(kLowered, kRaised)
        .Docked(Dock::Left),
    EditRow("Edit2", "Panel1", {8, 8, 153, 24}, kPictureMask).Named("画像ファイル名"),
    ButtonRow("Button2", "Panel1", {8, 272, 75, 25}, "&Work"),
    ButtonRow("Button5", "Panel1", {88, 272, 75, 25}, "e&Xit"),
    FileListRow("FileListBox1", "Panel1", {8, 40, 153, 193}).Named("画像ファイルの一覧"),
    PanelRow("Panel6", "Panel1", {56, 240, 105, 25}, "Panel6")
        .Bevels(kLowered, kNone)
        .Described("格子の大きさ（横x縦）"),
    SpinEditRow("SpinEdit2", "Panel1", {8, 240, 41, 26}, 1, 100).Named("ブロックの大きさ"),
    // Below the buttons, where the panel was empty: no other control moves.
    CheckBoxRow("CheckBox1", "Panel1", {8, 304, 153, 20}, kShapeMethodCaption),
    ScrollBoxRow("ScrollBox1", kOnPage, {169, 0, 401, 381}).Docked(Dock::Client),
    ImageRow("Image1", "ScrollBox1", {0, 0, kBlankViewWidth, kBlankViewHeight})
        .Named("元の画像")
        .Described("選んだ画像をそのままの大きさで表示"),
};

}  // namespace

ConversionPage::ConversionPage(QStackedWidget* notebook, const PageContext& shared,
                               const GlyphTable& table, GlyphRandom& random, ShapesOf shapesOf,
                               PaneColours& colours)
    : WindowPage(notebook, "Main", shared, kControls),
      table_(table),
      random_(random),
      shapesOf_(std::move(shapesOf)),
      colours_(colours),
      Edit2(Find<ByteEdit>("Edit2")),
      FileListBox1(Find<FileListBox>("FileListBox1")),
      SpinEdit2(Find<SpinEdit>("SpinEdit2")),
      Panel6(Find<Panel>("Panel6")),
      CheckBox1(Find<QCheckBox>("CheckBox1")),
      Image1(Find<ImageView>("Image1")) {
  FileListBox1->SetMask(kPictureMask);
  FileListBox1->SetFileEdit(Edit2);
  CheckBox1->setChecked(ShapeMethodChosen());
  Connect();
}

void ConversionPage::Connect() {
  Edit2->SetChangeHandler([this] { Edit2Change(); });
  SpinEdit2->SetChangeHandler([this] { SpinEdit2Change(); });
  OnClick("Button2", [this] { Button2Click(); });
  OnClick("Button5", [this] { Button5Click(); });
  connect(CheckBox1, &QCheckBox::toggled, this, [](bool checked) { ChooseShapeMethod(checked); });
}

const Bytes& ConversionPage::PictureName() const { return Edit2->Text(); }

const Bytes& ConversionPage::PictureMask() const { return FileListBox1->Mask(); }

void ConversionPage::ChoosePicture(const Bytes& name) { Edit2->SetText(name); }

void ConversionPage::ShowSourcePicture() {
  Image1->SetPicture(picture_.Display);
  Image1->resize(picture_.Width, picture_.Height);
}

void ConversionPage::Edit2Change() {
  const Bytes name = Edit2->Text();
  if (!FileExists(name)) return;
  SourcePicture loaded;
  if (!LongWork::Run(&shared_.window, QStringLiteral("画像を読み込んでいます…"),
                     [&](Progress& progress) {
                       loaded = LoadSourcePicture(name);
                       progress.Check();
                     }))
    return;
  picture_ = std::move(loaded);
  ShowSourcePicture();
  Action1Execute();
}

void ConversionPage::SpinEdit2Change() {
  if (Edit2->Text() != kPictureMask) Action1Execute();
}

void ConversionPage::Action1Execute() {
  Panel6->SetCaption(
      Cp932ToQString(GridSizeText(Image1->width(), Image1->height(), SpinEdit2->Value())));
}

void ConversionPage::Button2Click() {
  // The job works apart from the window, which takes its result only at the
  // end: a Cancel leaves the pane, the picture and the text file as they were.
  const int32_t block = SpinEdit2->Value();
  WorkJob job(Edit2->Text(), block, table_, random_);
  if (!job.Applies()) return;
  // The shapes are drawn only for a Work that converts by them.
  if (CheckBox1->isChecked() && block >= 2) job.ChooseByShape(&shapesOf_(table_));
  job.MapTones(ChosenToneMapping());
  // Cheap beside the conversion, and what page 画像 draws in colour.
  job.GatherColours(true);
  if (!LongWork::Run(&shared_.window, QStringLiteral("文字に変換しています…"),
                     [&job](Progress& progress) { job.Run(&progress); }))
    return;
  // Image1 shows the picture the command reloaded, and the art in the pane
  // keeps its colours, even when a later step failed.
  struct AfterCommit {
    ConversionPage* page;
    WorkJob& job;
    ~AfterCommit() {
      try {
        page->colours_.Take(job.TakeColours(), page->shared_.pane);
        page->ShowSourcePicture();
      } catch (...) {
      }
    }
  } after{this, job};
  job.Commit(shared_.pane, picture_, random_);
}

void ConversionPage::Button5Click() { shared_.window.close(); }

}  // namespace mozaikan
