/*
 * Makes the preview's art on LatestWork's thread and shows it in every pane given to ShowIn. Ask
 * drops any growing art, dims the panes and queues Make. Make builds a WorkJob from the request,
 * hands the lines made so far to ShowPart through the progress pump, and returns a hand-over that
 * calls Show with the finished art or with an error's note. ShowPart gathers the parts in growing_
 * until Show resets it. ShowNote and Stop drop the queued work before showing no art.
 */
#include "convert/gui/art_preview.h"

#include <QScopeGuard>
#include <new>
#include <utility>

#include "art/cell_colours.h"
#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/error.h"
#include "base/progress.h"
#include "convert/work_job.h"
#include "output/art_tones.h"
#include "output/gui/art_pane.h"
#include "output/gui/art_view.h"
#include "table/glyph_random.h"
#include "widgets/image_view.h"

namespace mozaikan {

ArtPreview::ArtPreview(QObject* parent, ShapesOf shapesOf, uint64_t seed)
    : QObject(parent), shapesOf_(std::move(shapesOf)), seed_(seed), work_(this) {}

void ArtPreview::ShowIn(ArtPane* pane) {
  panes_.push_back(pane);
  pane->View().SetArt(shown_);
}

void ArtPreview::Ask(Request request) {
  growing_.reset();
  for (ArtPane* pane : panes_) {
    pane->View().SetGrowing(nullptr, 0);
    pane->View().SetStale(true);
  }
  // The request and the parts interval are captured by value, so a later SetPartsEvery does not
  // change work already asked for.
  work_.Request([this, request = std::move(request), every = partsEvery_](Progress& progress) {
    return Make(request, every, progress);
  });
}

// Runs on the worker's thread: reads only the request and what it was given.
LatestWork::HandOver ArtPreview::Make(const Request& request, std::chrono::milliseconds partsEvery,
                                      Progress& progress) {
  QString note;
  try {
    const GlyphTable table = request.settings.TableFrom(request.windowTable);
    const ArtSettings& settings = request.settings;
    const auto shapes = settings.ShapesFor(request.blockSize, table, shapesOf_);
    ArtRequest asked = settings.Request(request.blockSize, table, shapes.get());
    asked.colours = settings.colour;
    WorkJob job(request.picture.FileName, asked, GlyphRandom(seed_));
    // The lines made so far are handed over every so often, from the pane
    // the job fills.
    const int32_t n = asked.BlockSizeFor(request.picture.Width, request.picture.Height);
    // A block size of zero or less gives the taker no lines to expect.
    ArtPartTaker taker(n > 0 ? request.picture.Height / n : 0, settings.background);
    progress.SetPump(
        [&] {
          if (auto part = taker.Take(job.Art()))
            work_.HandOverPart([this, part = std::move(*part)] { ShowPart(part); });
        },
        partsEvery);
    {
      // The pump uses job and taker by reference, so it is turned off before they go out of scope,
      // even when Preview throws.
      const auto pumpOff = qScopeGuard([&] { progress.SetPump(nullptr); });
      job.Preview(request.picture, &progress);
    }
    auto art = std::make_shared<ShownArt>();
    job.TakeArt(art->pane);
    art->colours = job.TakeColours();
    // The art is drawn in colour only when colour was asked for and the job gathered some colours.
    art->coloured = settings.colour && !art->colours.Empty();
    art->ground = settings.background;
    art->tones = taker.WholeTones(art->pane, art->Look(), &progress);
    return [this, art = std::shared_ptr<const ShownArt>(std::move(art))] { Show(art, QString()); };
  } catch (const Error& error) {
    // An error of the table, shapes or conversion becomes the note, shown with no art.
    note = Cp932NamesToQString(error.Message());
  } catch (const std::bad_alloc&) {
    note = QStringLiteral("メモリが不足しています");
  }
  // Reached only after a caught error: the panes then show the note alone.
  return [this, note] { Show(nullptr, note); };
}

void ArtPreview::ShowNote(const QString& note) {
  work_.Drop();
  Show(nullptr, note);
}

void ArtPreview::Stop() {
  work_.Drop();
  Show(nullptr, QString());
}

void ArtPreview::ShowPart(const ArtPart& part) {
  // The first part after a request starts a new growing art.
  if (!growing_) growing_.emplace();
  growing_->Add(part);
  // A pane's view may ask for newer art at once, which ends this one.
  const std::shared_ptr<const ShownArt> art = growing_->Art();
  const int32_t made = growing_->Made();
  for (ArtPane* pane : panes_) pane->View().SetGrowing(art, made);
}

void ArtPreview::Show(std::shared_ptr<const ShownArt> art, const QString& note) {
  // A finished art or a note ends the growing art, so no partial lines stay drawn over it.
  growing_.reset();
  shown_ = std::move(art);
  for (ArtPane* pane : panes_) {
    pane->View().SetArt(shown_);
    pane->View().SetNote(note);
    pane->View().SetStale(false);
  }
}

}  // namespace mozaikan
