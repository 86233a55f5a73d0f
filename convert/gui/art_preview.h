// The art of the chosen picture shown on page Ascii変換 in place of the
// picture (文字で表示) and on page 設定 beside the options: made as Work
// makes it and drawn as 画像化 draws it (on the chosen ground, in the cells'
// colours when カラー is chosen), at the size each pane's zoom chooses. Each
// change of what the art depends on asks for it anew; it is made on a thread
// of its own, a newer request cancelling an older one (LatestWork), and shown
// when it is the latest. From the request to its art, the art shown is dimmed
// under a busy sign, and the lines made so far are drawn over it as they
// come (GrowingArt), at most every PartsEvery(). The tone method's chance is fixed by one seed for
// the whole run, which Work uses too while the art is shown, so that Work saves the very art shown.
#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "art/background.h"
#include "convert/gui/art_settings.h"
#include "convert/gui/growing_art.h"
#include "picture/source_picture.h"
#include "table/glyph_table.h"
#include "widgets/latest_work.h"

namespace mozaikan {

class ArtPane;
class Progress;
struct ShownArt;

class ArtPreview : public QObject {
  Q_OBJECT

 public:
  // What the art is made of.
  struct Request {
    SourcePicture picture;  // shares the pixels of the page's picture
    int32_t blockSize = 1;
    ArtSettings settings;
    GlyphTable windowTable;  // a copy: the page may change the window's meanwhile
  };

  ArtPreview(QObject* parent, ShapesOf shapesOf, uint64_t seed);

  // A pane that shows the art; it must outlive the preview or be removed
  // with it.
  void ShowIn(ArtPane* pane);

  // The seed of the art's chance.
  uint64_t Seed() const { return seed_; }

  void Ask(Request request);
  // Nothing to make: the panes show the note alone.
  void ShowNote(const QString& note);
  // Stops making art and lets go of what is shown.
  void Stop();

  const LatestWork& Work() const { return work_; }
  // The art shown, if any.
  const ShownArt* Shown() const { return shown_.get(); }

  // How often the lines made so far are shown while the rest is made.
  static constexpr std::chrono::milliseconds kPartsEvery{150};
  void SetPartsEvery(std::chrono::milliseconds every) { partsEvery_ = every; }

 private:
  LatestWork::HandOver Make(const Request& request, std::chrono::milliseconds partsEvery,
                            Progress& progress);
  void Show(std::shared_ptr<const ShownArt> art, const QString& note);
  void ShowPart(const ArtPart& part);

  std::vector<ArtPane*> panes_;
  ShapesOf shapesOf_;
  uint64_t seed_;
  LatestWork work_;
  std::shared_ptr<const ShownArt> shown_;
  // The art being made, while it is.
  std::optional<GrowingArt> growing_;
  std::chrono::milliseconds partsEvery_ = kPartsEvery;
};

}  // namespace mozaikan
