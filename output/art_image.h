// The art image: the character art drawn on a fixed-size white raster, the
// zoom cycle that changes only how large page 画像 shows it, and saving it
// as a JPEG file named after the source picture.
#pragma once

#include <QImage>
#include <QSize>

#include "base/bytes.h"
#include "base/progress.h"
#include "output/character_art.h"

namespace mozaikan {

class TextPane;

// The raster's size for the pane's shape: 1280 x 960, or 960 x 1280 when the
// first line has fewer units than the pane has lines.
QSize ArtImageSizeFor(const TextPane& pane);

// The zoom cycle of the shown picture: the first three presses halve the
// shown size, the next three double it, and so on; any press turns
// stretching on. The raster itself is never touched.
class ZoomCycle {
 public:
  static constexpr QSize kStartSize{281, 241};

  // After a render: full size, unstretched, step 0.
  void Reset(QSize size);
  void Press();

  int ZoomStep() const { return step_; }
  bool Stretch() const { return stretch_; }
  QSize ShownSize() const { return size_; }

 private:
  int step_ = 0;
  bool stretch_ = false;
  QSize size_ = kStartSize;
};

// The raster and its zoom state, as the picture page holds them.
class ArtImage {
 public:
  // Signs the pane, makes the white raster of the pane's size and draws the
  // art on it; the zoom cycle starts again. Another look paints its ground
  // and draws in its ink or colours.
  void Render(TextPane& pane, const ArtLook& look = {});
  void Zoom() { zoom_.Press(); }
  // Takes a raster that RenderSignedArt made of the pane Render would have
  // signed: the result of Render, once the pane is signed.
  void Adopt(QImage raster);

  bool HasRaster() const { return !raster_.isNull(); }
  const QImage& Raster() const { return raster_; }
  const ZoomCycle& Zoomed() const { return zoom_; }

  // Writes the raster at its full size as a JPEG of quality 90 named
  // ChangeExtension(PrefixFileName("P_", pictureName), "Jpg") and returns that
  // name (photos/cat.bmp gives photos/P_cat.Jpg, beside the picture). Raises
  // an error and writes nothing when there is no raster yet.
  Bytes Save(const Bytes& pictureName) const;

 private:
  QImage raster_;  // Format_RGB32
  ZoomCycle zoom_;
};

// The name Save writes to for a picture name.
Bytes ArtImageFileName(const Bytes& pictureName);

// The quality of saved pictures on libjpeg's scale.
constexpr int kArtImageQuality = 90;

// Renders the pane as Render does, onto a new raster, without signing.
QImage RenderCharacterArt(const TextPane& pane, Progress* progress = nullptr,
                          const ArtLook& look = {});

// The raster Render makes of the pane, from a signed copy: the pane itself is
// only read, so this may run while others read it too. When drawing fails,
// the raster holds what Render's would.
void RenderSignedArt(const TextPane& pane, QImage& raster, Progress* progress,
                     const ArtLook& look = {});

// The pane (as it is) drawn at cell pixels a cell on the smallest picture
// that holds it with the renderer's margin (CellPictureFor), in the look's
// ground and ink or colours. Raises an error for a picture too large, for
// cells of less than a pixel and for a pane without columns.
QImage RenderArtAtCell(const TextPane& pane, int cell, const ArtLook& look = {});

}  // namespace mozaikan
