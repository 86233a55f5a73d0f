// The art of the chosen picture shown on page Ascii変換 in place of the
// picture (文字で表示): made as Work makes it and drawn as 画像化 draws it
// (on the chosen ground, in the cells' colours when カラー is chosen),
// fitted into the view. Each change of what the art depends on asks for it
// anew; it is made on a thread of its own, a newer request cancelling an
// older one (LatestWork), and shown when it is the latest. The tone method's
// chance is fixed by one seed for the whole run, which Work uses too while the
// art is shown, so that Work saves the very art shown.
#pragma once

#include <QImage>
#include <QObject>
#include <cstdint>
#include <functional>

#include "base/background.h"
#include "base/gui/latest_work.h"
#include "convert/gui/art_settings.h"
#include "picture/source_picture.h"
#include "table/glyph_table.h"

namespace mozaikan {

class ImageView;
class Progress;
class TextPane;
struct CellColours;

class ArtPreview : public QObject {
  Q_OBJECT

 public:
  // The art drawn as 画像化 draws it: on the ground, in the cells' colours
  // when there are any.
  using DrawArt = std::function<QImage(const TextPane& art, Background ground,
                                       const CellColours* colours, Progress& progress)>;

  // What the art is made of.
  struct Request {
    SourcePicture picture;  // shares the pixels of the page's picture
    int32_t blockSize = 1;
    ArtSettings settings;
    GlyphTable windowTable;  // a copy: the page may change the window's meanwhile
  };

  ArtPreview(ImageView* view, ShapesOf shapesOf, DrawArt drawArt, uint64_t seed);

  // The seed of the art's chance.
  uint64_t Seed() const { return seed_; }

  void Ask(Request request);
  // Nothing to make: the view shows the note alone.
  void ShowNote(const QString& note);
  // Stops making art and lets go of what is shown.
  void Stop();

  const LatestWork& Work() const { return work_; }

 private:
  LatestWork::HandOver Make(const Request& request, Progress& progress);
  void Show(const QImage& art, const QString& note);

  ImageView* view_;
  ShapesOf shapesOf_;
  DrawArt drawArt_;
  uint64_t seed_;
  LatestWork work_;
};

}  // namespace mozaikan
