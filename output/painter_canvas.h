// Canvases on QPainter: any paint device (a printer page, for instance), and
// the colour raster of the picture page, which keeps a small picture of every
// unit it draws so that repeated units cost a single copy.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <map>
#include <unordered_map>

#include "output/canvas.h"

namespace mozaikan {

// The installed face that stands for a face name of the program:
// "ＭＳ ゴシック" is drawn with IPAGothic, "ＭＳ Ｐゴシック" with IPAPGothic;
// other names are taken as they are.
QString FontFamilyFor(const Bytes& face);

// The text a unit draws. A byte that is not CP932 text (a lone lead byte, an
// unassigned pair) has no glyph: it is drawn as a half-width space, so its
// cell shows an empty box.
QString DrawnText(const Bytes& text);

// Draws through a painter that is already active on its device; pixel
// coordinates are the device's. Starts with a white brush, a black pen and
// black font colour, like a fresh canvas of the windowing toolkit.
class PainterCanvas : public Canvas {
 public:
  explicit PainterCanvas(QPainter& painter);

  void SetBrushColor(int32_t color) override;
  void SetPenColor(int32_t color) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void SetFontName(const Bytes& face) override;
  void SetFontHeight(int height) override;
  int FontHeight() const override { return height_; }
  void SetFontColor(int32_t color) override;
  int TextHeight(const Bytes& text) override;
  void TextOut(int x, int y, const Bytes& text) override;

  // The font that height and face map to, and its metrics.
  const QFont& CurrentFont() const { return font_; }
  int Ascent() const { return ascent_; }
  // The font's size in pixels, also when it was asked for in points.
  int PixelSize() const { return pixelSize_; }
  int CellHeight() const { return cellHeight_; }

  // The size of the font that a height of 0 gives.
  static constexpr int kDefaultPointSize = 12;

 protected:
  QPainter& painter_;
  QColor brush_ = Qt::white;
  QColor pen_ = Qt::black;
  QColor fontColor_ = Qt::black;
  // Bumped whenever the font, and with it the shape of a drawn unit, changes.
  uint64_t fontStyle_ = 0;

 private:
  void ApplyFont();
  int PixelSizeFor(int cellHeight);
  int CellHeightAt(int pixelSize);

  QString family_;
  int height_ = 0;
  QFont font_;
  int ascent_ = 0;
  int cellHeight_ = 0;
  int pixelSize_ = 0;
  // Cell heights by pixel size, for the current family.
  std::map<int, int> cellHeights_;
};

namespace detail {
struct OwnPainter {
  QPainter ownPainter_;
};
}  // namespace detail

// The canvas of a QImage (Format_RGB32 or any format QPainter draws on).
// Each unit is drawn once in black on white; in other colours that drawing
// is mixed from the box's colour and the ink's by its shade, so that art in
// many colours costs no more than art in one.
class RasterCanvas : private detail::OwnPainter, public PainterCanvas {
 public:
  explicit RasterCanvas(QImage& image, bool cacheUnits = true);

  void TextOut(int x, int y, const Bytes& text) override;

 private:
  // What drawing a unit takes, prepared once per unit and style.
  struct Tile {
    QImage image;  // the opaque box with the glyphs on it, when no ink leaves the box
    int advance = 0;
    QList<QGlyphRun> runs;  // the shaped glyphs, baseline at 0, for the others
    int glyphs = 0;
  };
  const Tile& TileFor(const Bytes& text);
  void CopyTile(int x, int y, const QImage& tile);
  // The tile with its white in the brush colour and its black in the ink's.
  const QImage& Tinted(const QImage& tile);

  QImage& image_;
  bool cacheUnits_;
  uint64_t tileStyle_ = ~uint64_t{0};
  std::unordered_map<uint32_t, Tile> tiles_;
  QImage tinted_;
};

}  // namespace mozaikan
