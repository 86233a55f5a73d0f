/*
 * Draws character art onto new RGB32 rasters filled with the look's ground, sized either by the
 * pane's shape or by a cell size, and keeps one raster with its ZoomCycle for display and saving
 * as JPEG. Render signs the pane in place and RenderSignedArt signs a copy before drawing;
 * RenderCharacterArt and RenderArtAtCell draw the pane as it is. Render and Adopt restart the zoom
 * cycle at the raster's full size, and Save writes the raster whatever the zoom.
 */
#include "output/art_image.h"

#include "art/signing.h"
#include "art/text_pane.h"
#include "base/error.h"
#include "base/file_extensions.h"
#include "base/file_system.h"
#include "output/character_art.h"
#include "output/jpeg_writer.h"
#include "output/painter_canvas.h"

namespace mozaikan {

QSize ArtImageSizeFor(const TextPane& pane) {
  // Portrait when there are fewer columns than lines: 40 columns by 60 lines gives 960 x 1280.
  if (ArtColumns(pane) < pane.Count()) return QSize(960, 1280);
  return QSize(1280, 960);
}

void ZoomCycle::Reset(QSize size) {
  step_ = 0;
  stretch_ = false;
  size_ = size;
}

void ZoomCycle::Press() {
  stretch_ = true;
  // Steps 0 to 2 halve and steps 3 to 5 double, so 1280 x 960 goes 640 x 480, 320 x 240, 160 x 120
  // and back to 1280 x 960 after six presses.
  if (step_ <= 2)
    size_ = QSize(size_.width() / 2, size_.height() / 2);
  else
    size_ = QSize(size_.width() * 2, size_.height() * 2);
  step_ = step_ == 5 ? 0 : step_ + 1;
}

namespace {

// A new raster of the size in the ground's colour, with the art drawn on it.
void DrawOnNewRaster(QImage& raster, QSize size, const TextPane& pane, Progress* progress,
                     const ArtLook& look) {
  raster = QImage(size, QImage::Format_RGB32);
  raster.fill(look.background == Background::Dark ? Qt::black : Qt::white);
  RasterCanvas canvas(raster);
  DrawCharacterArt(canvas, size.width(), size.height(), false, pane, progress, look);
}

}  // namespace

QImage RenderCharacterArt(const TextPane& pane, Progress* progress, const ArtLook& look) {
  QImage raster;
  DrawOnNewRaster(raster, ArtImageSizeFor(pane), pane, progress, look);
  return raster;
}

void RenderSignedArt(const TextPane& pane, QImage& raster, Progress* progress,
                     const ArtLook& look) {
  TextPane signedPane = pane;
  // Only the copy is signed, so the caller's pane is only read.
  SignText(signedPane);
  DrawOnNewRaster(raster, ArtImageSizeFor(signedPane), signedPane, progress, look);
}

QImage RenderArtAtCell(const TextPane& pane, int cell, const ArtLook& look) {
  const int32_t cols = ArtColumns(pane), rows = pane.Count();
  // ArtColumns halves the first line's byte count, so a first line of under two bytes has no
  // columns.
  if (cols < 1 || rows < 1) throw Error::FromUtf8("画像にする文字絵がありません");
  if (cell < 1) throw Error::FromUtf8("文字の大きさは 1 ピクセル以上にしてください");
  const CellPicture picture = CellPictureFor(cols, rows, cell);
  QImage raster;
  DrawOnNewRaster(raster, QSize(picture.width, picture.height), pane, nullptr, look);
  return raster;
}

void ArtImage::Adopt(QImage raster) {
  zoom_.Reset(raster.size());
  raster_ = std::move(raster);
}

void ArtImage::Render(TextPane& pane, const ArtLook& look) {
  SignText(pane);
  zoom_.Reset(ArtImageSizeFor(pane));
  // zoom_ was just reset, so the shown size is the full size for the pane.
  DrawOnNewRaster(raster_, zoom_.ShownSize(), pane, nullptr, look);
}

Bytes ArtImageFileName(const Bytes& pictureName) {
  return ChangeExtension(PrefixFileName("P_", pictureName), "Jpg");
}

Bytes ArtImage::Save(const Bytes& pictureName) const {
  if (!HasRaster()) throw Error::FromUtf8("保存する画像がありません。先に画像化してください。");
  const Bytes name = ArtImageFileName(pictureName);
  WriteFileAtomically(name, EncodeJpeg(raster_, kArtImageQuality));
  return name;
}

}  // namespace mozaikan
