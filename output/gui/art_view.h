// A view of character art as 画像化 draws it (on its ground, in its cells'
// colours), at a chosen size: fitted to the view, or a number of pixels a
// unit with scroll bars. Only the cells in sight are drawn, so art of any
// size shows at once. Where units would be drawn smaller than can be read,
// the art is shown by its units' tones instead (ArtTones), and the view says
// so. While newer art is being made, the art shown is dimmed under a busy
// sign, and the lines of the newer art made so far are drawn over it,
// undimmed, in the newer art's place.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <memory>

#include "art/background.h"
#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "output/character_art.h"

namespace mozaikan {

// Art ready to be shown: the units, their colours, the ground, and the tones
// that stand for them when they are too small to read.
struct ShownArt {
  TextPane pane;
  CellColours colours;
  bool coloured = false;
  Background ground = Background::Light;
  QImage tones;

  ArtLook Look() const { return {ground, coloured ? &colours : nullptr}; }
  int32_t Columns() const { return ArtColumns(pane); }
  int32_t Rows() const { return pane.Count(); }
};

class ArtView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // The smallest cell, in pixels, whose unit can be read.
  static constexpr int kLegiblePitch = 6;
  // The tones are kept at most this many pixels a side.
  static constexpr int kTonesSide = 2048;

  explicit ArtView(QWidget* parent = nullptr);

  // The whole art; ends any art shown while it was made.
  void SetArt(std::shared_ptr<const ShownArt> art);
  const ShownArt* Art() const { return art_.get(); }
  // Newer art while it is made: of its whole size, its first `made` lines
  // made. Null shows the art alone again. The view lays out the newer art
  // while it has one. The art may grow until it is set again.
  void SetGrowing(std::shared_ptr<const ShownArt> art, int32_t made);
  const ShownArt* Growing() const { return growing_.get(); }
  int32_t GrowingMade() const { return growingMade_; }
  // Pixels a unit; 0 fits the whole art into the view.
  void SetPitch(int pitch);
  int Pitch() const { return pitch_; }
  // The pitch fitting gives at the view's size now (not rounded).
  double FittedPitch() const;
  // True when the units are shown by their tones.
  bool ShowsTones() const;
  // Where the art lies in the viewport (partly outside it when scrolled).
  QRect ArtRect() const;
  // A line of text in the middle of the view, with or instead of art.
  void SetNote(const QString& note);
  const QString& Note() const { return note_; }
  // Dimmed: newer art is being made.
  void SetStale(bool stale);
  bool Stale() const { return stale_; }

 Q_SIGNALS:
  // What is shown changed: another art or more of it, pitch or view size.
  void ShownChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct Placement {
    double pitch = 0;  // pixels a unit
    double x0 = 0;     // cell (0, 0) in the viewport
    double y0 = 0;
  };
  // The art the view is laid out for: the newer art while it is made.
  const ShownArt* Laid() const { return growing_ ? growing_.get() : art_.get(); }
  Placement Placed() const { return Placed(Laid()); }
  Placement Placed(const ShownArt* art) const;
  void UpdateBars();
  // Draws the art's lines up to `rows`, its tones scaled once for each size
  // into `scaled`.
  void PaintArt(QPainter& painter, const ShownArt& art, int32_t rows, QImage& scaled);
  void PaintCells(QPainter& painter, const ShownArt& art, const Placement& at, int32_t rows);
  void PaintTones(QPainter& painter, const ShownArt& art, const Placement& at, QImage& scaled);

  std::shared_ptr<const ShownArt> art_;
  std::shared_ptr<const ShownArt> growing_;
  int32_t growingMade_ = 0;
  // The tones at the size last shown.
  QImage scaledTones_;
  QImage scaledGrowing_;
  int pitch_ = 0;
  QString note_;
  bool stale_ = false;
};

}  // namespace mozaikan
