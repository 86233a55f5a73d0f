#include "convert/gui/art_preview.h"

#include <new>
#include <utility>

#include "base/cell_colours.h"
#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/error.h"
#include "base/gui/image_view.h"
#include "base/progress.h"
#include "convert/work_job.h"
#include "table/glyph_random.h"

namespace mozaikan {

ArtPreview::ArtPreview(ImageView* view, ShapesOf shapesOf, DrawArt drawArt, uint64_t seed)
    : QObject(view),
      view_(view),
      shapesOf_(std::move(shapesOf)),
      drawArt_(std::move(drawArt)),
      seed_(seed),
      work_(this) {}

void ArtPreview::Ask(Request request) {
  work_.Request(
      [this, request = std::move(request)](Progress& progress) { return Make(request, progress); });
}

// Runs on the worker's thread: reads only the request and what it was given.
LatestWork::HandOver ArtPreview::Make(const Request& request, Progress& progress) {
  QString note;
  try {
    const GlyphTable table = request.settings.TableFrom(request.windowTable);
    const ArtSettings& settings = request.settings;
    const auto shapes = settings.ShapesFor(request.blockSize, table, shapesOf_);
    ArtRequest asked = settings.Request(request.blockSize, table, shapes.get());
    asked.colours = settings.colour;
    WorkJob job(request.picture.FileName, asked, GlyphRandom(seed_));
    job.Preview(request.picture, &progress);
    const CellColours colours = job.TakeColours();
    QImage art = drawArt_(job.Art(), settings.background,
                          settings.colour && !colours.Empty() ? &colours : nullptr, progress);
    return [this, art = std::move(art)] { Show(art, QString()); };
  } catch (const Error& error) {
    note = Cp932NamesToQString(error.Message());
  } catch (const std::bad_alloc&) {
    note = QStringLiteral("メモリが不足しています");
  }
  return [this, note] { Show(QImage(), note); };
}

void ArtPreview::ShowNote(const QString& note) {
  work_.Drop();
  Show(QImage(), note);
}

void ArtPreview::Stop() {
  work_.Drop();
  Show(QImage(), QString());
}

void ArtPreview::Show(const QImage& art, const QString& note) {
  view_->SetPicture(art);
  view_->SetNote(note);
}

}  // namespace mozaikan
