/*
 * Builds page Ascii変換: a name edit and a file list choose the picture, a spin edit sets the block
 * size under its grid-size caption, Work and eXit buttons sit below, and two check boxes choose
 * the shape method and the art preview. Choosing a picture loads it under a LongWork, shows it and
 * refreshes the preview. The preview is asked for anew when a remembered option, the block size or
 * the table changes and some pane wants the art. Work runs a WorkJob apart from the window and
 * commits its result at the end.
 */
#include "convert/gui/conversion_page.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QScrollArea>
#include <optional>

#include "art/pane_colours.h"
#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/file_extensions.h"
#include "base/file_system.h"
#include "base/progress.h"
#include "convert/grid_size.h"
#include "convert/work_job.h"
#include "output/gui/art_pane.h"
#include "table/glyph_random.h"
#include "widgets/byte_edit.h"
#include "widgets/file_list_box.h"
#include "widgets/image_view.h"
#include "widgets/long_work.h"
#include "widgets/panel.h"
#include "widgets/remembered_options.h"
#include "widgets/spin_edit.h"

namespace mozaikan {
namespace {

constexpr auto kLowered = Panel::Bevel::Lowered;
constexpr auto kRaised = Panel::Bevel::Raised;
constexpr auto kNone = Panel::Bevel::None;

// Image4 covers the same area as ScrollBox1; CheckBox3Click shows one and hides the other.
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
    CheckBoxRow("CheckBox3", "Panel1", {8, 328, 153, 20}, kPreviewCaption),
    ScrollBoxRow("ScrollBox1", kOnPage, {169, 0, 401, 381}).Docked(Dock::Client),
    ImageRow("Image1", "ScrollBox1", {0, 0, kBlankViewWidth, kBlankViewHeight})
        .Named("元の画像")
        .Described("選んだ画像をそのままの大きさで表示"),
    // In the picture's place while CheckBox3 is checked.
    ImageRow("Image4", kOnPage, {169, 0, 401, 381})
        .Docked(Dock::Client)
        .Hidden()
        .Named("文字絵の下見")
        .Described("選んだ画像の文字絵を、画像化と同じく描いたもの"),
};

constexpr char kTrue[] = "true";

// Writes the values Remembered reads back: "true" or "false".
QString YesNo(bool on) { return QLatin1String(on ? kTrue : "false"); }

// Only the exact value "true" counts as checked; none or anything else is false.
bool Remembered(const RememberedOptions& options, const char* key) {
  return options.Value(QLatin1String(key)) == QLatin1String(kTrue);
}

// Tables count as the same when MaxRow, Densities and Candidates all match; no other field is
// compared.
bool SameTable(const GlyphTable& a, const GlyphTable& b) {
  return a.MaxRow == b.MaxRow && a.Densities == b.Densities && a.Candidates == b.Candidates;
}

// A seed for the preview's chance, from the window's generator.
uint64_t DrawSeed(GlyphRandom& random) {
  // Each half of the 64-bit seed comes from one draw of the window's generator, the first draw
  // giving the high half.
  const uint64_t high = random.Below(0xFFFFFFFFu);
  return high << 32 | random.Below(0xFFFFFFFFu);
}

}  // namespace

// The preview's seed is drawn once, here, from the window's generator, which advances it.
ConversionPage::ConversionPage(QStackedWidget* notebook, const PageContext& shared,
                               const GlyphTable& table, GlyphRandom& random, ShapesOf shapesOf,
                               PaneColours& colours)
    : WindowPage(notebook, "Main", shared, kControls),
      table_(table),
      random_(random),
      shapesOf_(shapesOf),
      colours_(colours),
      Edit2(Find<ByteEdit>("Edit2")),
      FileListBox1(Find<FileListBox>("FileListBox1")),
      SpinEdit2(Find<SpinEdit>("SpinEdit2")),
      Panel6(Find<Panel>("Panel6")),
      CheckBox1(Find<QCheckBox>("CheckBox1")),
      CheckBox3(Find<QCheckBox>("CheckBox3")),
      ScrollBox1(Find<QScrollArea>("ScrollBox1")),
      Image1(Find<ImageView>("Image1")),
      Image4(Find<ImageView>("Image4")),
      ArtPane4(new ArtPane(QStringLiteral("文字絵"),
                           QStringLiteral("選んだ画像の文字絵。拡大で文字の大きさを選ぶ"), Image4)),
      preview_(new ArtPreview(this, std::move(shapesOf), DrawSeed(random))) {
  FileListBox1->SetMask(kPictureMask);
  FileListBox1->SetFileEdit(Edit2);
  auto* fill = new QVBoxLayout(Image4);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(ArtPane4);
  // The page's own pane shows the art; a pane of another page is added by ShowArtIn.
  preview_->ShowIn(ArtPane4);
  CheckBox1->setChecked(Remembered(shared.options, kShapeMethodKey));
  CheckBox3->setChecked(Remembered(shared.options, kPreviewKey));
  // Called directly, since the check boxes' signals are connected only after this, by Connect; it
  // applies the remembered state to what is shown.
  CheckBox3Click();
  Connect();
}

void ConversionPage::Connect() {
  Edit2->SetChangeHandler([this] { Edit2Change(); });
  SpinEdit2->SetChangeHandler([this] { SpinEdit2Change(); });
  OnClick("Button2", [this] { Button2Click(); });
  OnClick("Button5", [this] { Button5Click(); });
  // Only the remembered option is set here; the preview follows through OptionChanged.
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool checked) {
    shared_.options.SetValue(QLatin1String(kShapeMethodKey), YesNo(checked));
  });
  connect(CheckBox3, &QCheckBox::toggled, this, AsUserEvent([this] { CheckBox3Click(); }));
  // Every change of a remembered option reaches OptionChanged, whichever page made it.
  connect(&shared_.options, &RememberedOptions::Changed, this,
          [this](const QString& key) { OptionChanged(key); });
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
  // A name that is not an existing file, such as the mask while the name is typed, changes
  // nothing.
  if (!FileExists(name)) return;
  SourcePicture loaded;
  // When Run reports false, the picture and the preview shown before stay.
  if (!LongWork::Run(&shared_.window, QStringLiteral("画像を読み込んでいます…"),
                     [&](Progress& progress) {
                       loaded = LoadSourcePicture(name);
                       progress.Check();
                     }))
    return;
  picture_ = std::move(loaded);
  ShowSourcePicture();
  RefreshPreview();
  // The caption is updated only after ShowSourcePicture has resized Image1 to the new picture.
  Action1Execute();
}

void ConversionPage::SpinEdit2Change() {
  RefreshPreview();
  // The caption is left as it was while the edit holds the mask.
  if (Edit2->Text() != kPictureMask) Action1Execute();
}

void ConversionPage::Action1Execute() {
  // Uses Image1's size, which is the picture's: 640 x 480 with block size 3 gives "213x160".
  Panel6->SetCaption(
      Cp932ToQString(GridSizeText(Image1->width(), Image1->height(), SpinEdit2->Value())));
}

void ConversionPage::Button2Click() {
  // The job works apart from the window, which takes its result only at the
  // end: a Cancel leaves the pane, the picture and the text file as they were.
  const Bytes name = Edit2->Text();
  // Nothing runs for the mask itself or for a name WorkApplies rejects.
  if (name == kPictureMask || !WorkApplies(name)) return;
  const int32_t block = SpinEdit2->Value();
  // The options are read at the click, so an option changed while the job runs does not affect it.
  const ArtSettings settings = ArtSettings::Remembered(shared_.options);
  // A copy: the job draws from it, so random_ is touched only by Commit.
  const GlyphRandom random = WorkRandom();
  GlyphTable table;
  std::optional<WorkJob> job;
  if (!LongWork::Run(&shared_.window, QStringLiteral("文字に変換しています…"),
                     [&](Progress& progress) {
                       // The table file, if one is set, is loaded inside the long work, before the
                       // conversion.
                       table = settings.TableFrom(table_);
                       const auto shapes = settings.ShapesFor(block, table, shapesOf_);
                       ArtRequest request = settings.Request(block, table, shapes.get());
                       // Cheap beside the conversion, and what page 画像 draws
                       // in colour.
                       request.colours = true;
                       job.emplace(name, request, random);
                       // The picture shown is converted again unless its file
                       // has changed.
                       job->HoldingPicture(&picture_);
                       job->Run(&progress);
                     }))
    return;
  // Image1 shows the picture the command reloaded, and the art in the pane
  // keeps its colours; a Work that failed leaves the pane and its colours as
  // they were.
  struct AfterCommit {
    ConversionPage* page;
    WorkJob& job;
    // Runs when after goes out of scope, that is after Commit, even when Commit throws; its own
    // errors are swallowed, so the destructor never throws during unwinding.
    ~AfterCommit() {
      try {
        // Colours are taken only from a job that succeeded, so a failed Work keeps the pane's
        // colours.
        if (!job.Failed()) page->colours_.Take(job.TakeColours(), page->shared_.pane);
        page->ShowSourcePicture();
      } catch (...) {
      }
    }
  } after{this, *job};
  // The name reported is the picture's with its extension changed to "txt".
  if (!job->Failed()) shared_.fileWritten(ChangeExtension(name, "txt"));
  // While the art is shown, the window's generator stays as it was: the
  // art's chance came from the preview's seed.
  GlyphRandom afterPreview;
  job->Commit(shared_.pane, picture_, PreviewShown() ? afterPreview : random_,
              /*keepPaneOnError=*/true);
}

GlyphRandom ConversionPage::WorkRandom() const {
  // With the preview shown, a new generator from the preview's seed, so the job repeats the
  // preview's choices; otherwise a copy of the window's generator in its current state.
  return PreviewShown() ? GlyphRandom(preview_->Seed()) : random_;
}

void ConversionPage::Button5Click() { shared_.window.close(); }

void ConversionPage::CheckBox3Click() {
  const bool shown = CheckBox3->isChecked();
  shared_.options.SetValue(QLatin1String(kPreviewKey), YesNo(shown));
  // The picture and the art take turns in the same area.
  ScrollBox1->setVisible(!shown);
  Image4->setVisible(shown);
  if (shown) {
    // Art is asked for only when what was made before is out of date.
    if (!previewCurrent_) RefreshPreview();
  } else if (!ArtWanted()) {
    preview_->Stop();
    previewCurrent_ = false;
  }
}

bool ConversionPage::PreviewShown() const { return CheckBox3->isChecked(); }

bool ConversionPage::ArtWanted() const {
  // The other page's pane counts only while it is visible.
  return PreviewShown() || (otherPane_ && otherPane_->isVisible());
}

void ConversionPage::ShowArtIn(ArtPane* pane) {
  otherPane_ = pane;
  preview_->ShowIn(pane);
  // The pane's Show events reach eventFilter, which asks for the art when it is needed.
  pane->installEventFilter(this);
}

bool ConversionPage::eventFilter(QObject* watched, QEvent* event) {
  // The other page shows the art: made when it was not yet, or the table
  // changed meanwhile.
  if (watched == otherPane_ && event->type() == QEvent::Show &&
      (!previewCurrent_ || !SameTable(previewTable_, table_)))
    RefreshPreview();
  // Every event still goes on to the page's own filtering.
  return WindowPage::eventFilter(watched, event);
}

void ConversionPage::OptionChanged(const QString& key) {
  // The preview's own option changes only what is shown, which CheckBox3Click handles; the art
  // stays.
  if (key == QLatin1String(kPreviewKey)) return;
  if (key == QLatin1String(kShapeMethodKey)) {
    // The blocker keeps the toggled signal from writing the same option back.
    const QSignalBlocker quiet(CheckBox1);
    CheckBox1->setChecked(Remembered(shared_.options, kShapeMethodKey));
  }
  // Any other option may change the art.
  RefreshPreview();
}

void ConversionPage::showEvent(QShowEvent* event) {
  WindowPage::showEvent(event);
  // Page 漢字分類 may have changed the table the art was made with.
  if (PreviewShown() && !SameTable(previewTable_, table_)) RefreshPreview();
}

void ConversionPage::RefreshPreview() {
  // previewCurrent_ stays false while no pane wants the art, so the next showing asks for it.
  previewCurrent_ = false;
  if (!ArtWanted()) return;
  // Set before the note or the request, so either counts as the current preview.
  previewCurrent_ = true;
  if (picture_.FileName.empty())
    return preview_->ShowNote(QStringLiteral("画像を選ぶと、その文字絵をここに描きます"));
  // Kept so that SameTable can later tell whether page 漢字分類 has changed the table since this
  // request.
  previewTable_ = table_;
  // The request holds its own copy of the window's table, so later edits do not reach the running
  // work.
  preview_->Ask({picture_, SpinEdit2->Value(), ArtSettings::Remembered(shared_.options), table_});
}

}  // namespace mozaikan
