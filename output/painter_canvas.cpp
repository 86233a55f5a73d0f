#include "output/painter_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QRect>
#include <QTextLayout>
#include <cstring>

#include "base/cp932.h"
#include "base/cp932_qstring.h"

namespace mozaikan {
namespace {

QColor ToQColor(int32_t color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace

QString FontFamilyFor(const Bytes& face) {
  static const Bytes gothic = Cp932FromUtf8("ＭＳ ゴシック");
  static const Bytes proportionalGothic = Cp932FromUtf8("ＭＳ Ｐゴシック");
  if (face == gothic) return QStringLiteral("IPAGothic");
  if (face == proportionalGothic) return QStringLiteral("IPAPGothic");
  return Cp932ToQString(face);
}

QString DrawnText(const Bytes& text) {
  QString s = Cp932ToQString(text);
  for (QChar& c : s)
    if (IsEscape(c.unicode())) c = QLatin1Char(' ');
  return s;
}

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {}

void PainterCanvas::SetBrushColor(int32_t color) { brush_ = ToQColor(color); }

void PainterCanvas::SetPenColor(int32_t color) { pen_ = ToQColor(color); }

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const int w = x2 - x1;
  const int h = y2 - y1;
  painter_.fillRect(QRect(x1, y1, w, h), brush_);
  painter_.fillRect(QRect(x1, y1, w, 1), pen_);
  painter_.fillRect(QRect(x1, y2 - 1, w, 1), pen_);
  painter_.fillRect(QRect(x1, y1, 1, h), pen_);
  painter_.fillRect(QRect(x2 - 1, y1, 1, h), pen_);
}

void PainterCanvas::SetFontName(const Bytes& face) {
  const QString family = FontFamilyFor(face);
  if (family != family_ || cellHeights_.empty()) {
    family_ = family;
    cellHeights_.clear();
  }
  ApplyFont();
}

void PainterCanvas::SetFontHeight(int height) {
  height_ = height;
  ApplyFont();
}

void PainterCanvas::SetFontColor(int32_t color) { fontColor_ = ToQColor(color); }

int PainterCanvas::TextHeight(const Bytes&) { return cellHeight_; }

void PainterCanvas::TextOut(int x, int y, const Bytes& text) {
  const QString s = DrawnText(text);
  const int advance = painter_.fontMetrics().horizontalAdvance(s);
  painter_.fillRect(QRect(x, y, advance, cellHeight_), brush_);
  painter_.setPen(fontColor_);
  painter_.drawText(QPoint(x, y + ascent_), s);
}

void PainterCanvas::ApplyFont() {
  QFont font(family_);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  if (height_ > 0) {
    font.setPixelSize(PixelSizeFor(height_));
  } else {
    font.setPointSize(kDefaultPointSize);
  }
  font_ = font;
  painter_.setFont(font_);
  const QFontMetrics metrics = painter_.fontMetrics();
  ascent_ = metrics.ascent();
  cellHeight_ = metrics.height();
  pixelSize_ = font_.pixelSize() > 0 ? font_.pixelSize() : painter_.fontInfo().pixelSize();
  ++fontStyle_;
}

int PainterCanvas::CellHeightAt(int pixelSize) {
  const auto it = cellHeights_.find(pixelSize);
  if (it != cellHeights_.end()) return it->second;
  QFont font(family_);
  font.setPixelSize(pixelSize);
  const int h = QFontMetrics(font, painter_.device()).height();
  cellHeights_.emplace(pixelSize, h);
  return h;
}

// Qt sizes fonts by the em; the program by the cell. The cell grows with the
// pixel size, not always by one pixel a step, so the largest pixel size whose
// cell fits the asked height is taken.
int PainterCanvas::PixelSizeFor(int cellHeight) {
  if (CellHeightAt(1) > cellHeight) return 1;
  int low = 1;  // cell fits
  int high = 2;
  while (CellHeightAt(high) <= cellHeight) {
    low = high;
    if (high > (1 << 24)) return high;
    high *= 2;
  }
  while (high - low > 1) {  // cell fits at low, not at high
    const int mid = low + (high - low) / 2;
    (CellHeightAt(mid) <= cellHeight ? low : high) = mid;
  }
  return low;
}

RasterCanvas::RasterCanvas(QImage& image, bool cacheUnits)
    : PainterCanvas(ownPainter_), image_(image), cacheUnits_(cacheUnits) {
  ownPainter_.begin(&image_);
}

const RasterCanvas::Tile& RasterCanvas::TileFor(const Bytes& text) {
  if (tileStyle_ != fontStyle_) {
    tiles_.clear();
    tileStyle_ = fontStyle_;
  }
  // Units of up to two bytes: the length, then the bytes.
  uint32_t key = static_cast<uint32_t>(text.size()) << 16;
  for (const char b : text)
    key = (key & 0xFFFF0000u) | ((key << 8) & 0xFF00u) | static_cast<unsigned char>(b);
  const auto found = tiles_.find(key);
  if (found != tiles_.end()) return found->second;

  Tile& tile = tiles_[key];
  const QString s = DrawnText(text);
  const QFontMetrics metrics(CurrentFont(), &image_);
  tile.advance = metrics.horizontalAdvance(s);

  // The glyphs as drawing the text shapes them, moved so that the baseline
  // lies at 0.
  QTextLayout layout(s, CurrentFont(), &image_);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (line.isValid()) {
    tile.runs = line.glyphRuns();
    for (const QGlyphRun& run : tile.runs)
      tile.glyphs += static_cast<int>(run.glyphIndexes().size());
    for (QGlyphRun& run : tile.runs) {
      QList<QPointF> positions = run.positions();
      for (QPointF& p : positions) p.ry() -= line.ascent();
      run.setPositions(positions);
    }
  }

  const QRect box(0, 0, tile.advance, CellHeight());
  if (box.isEmpty()) return tile;
  // Ink that reaches outside the box lands on the neighbours' pixels, which a
  // copy of the box cannot reproduce.
  const QRect ink = metrics.boundingRect(s).translated(0, Ascent()).adjusted(-4, -4, 4, 4);
  const QRect probeArea = box.united(ink);
  QImage probe(probeArea.size(), QImage::Format_ARGB32_Premultiplied);
  probe.setDotsPerMeterX(image_.dotsPerMeterX());
  probe.setDotsPerMeterY(image_.dotsPerMeterY());
  probe.fill(Qt::transparent);
  {
    QPainter p(&probe);
    p.setFont(CurrentFont());
    p.setPen(Qt::black);
    p.drawText(QPoint(-probeArea.left(), Ascent() - probeArea.top()), s);
  }
  const QRect inner = box.translated(-probeArea.topLeft());
  for (int y = 0; y < probe.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
    for (int x = 0; x < probe.width(); ++x)
      if (qAlpha(row[x]) != 0 && !inner.contains(x, y)) return tile;
  }

  tile.image = QImage(box.size(), image_.format());
  tile.image.setDotsPerMeterX(image_.dotsPerMeterX());
  tile.image.setDotsPerMeterY(image_.dotsPerMeterY());
  QPainter p(&tile.image);
  p.fillRect(box, Qt::white);
  p.setFont(CurrentFont());
  p.setPen(Qt::black);
  p.drawText(QPoint(0, Ascent()), s);
  return tile;
}

const QImage& RasterCanvas::Tinted(const QImage& tile) {
  if (tinted_.size() != tile.size() || tinted_.format() != tile.format()) tinted_ = tile.copy();
  const QRgb box = brush_.rgb(), ink = fontColor_.rgb();
  // Each channel: its shade v of white over black is the ink's coverage
  // 255 - v of one glyph, mixed as Qt's raster engine lays a glyph over the
  // box (each product rounded by itself), so that the unit comes out as
  // drawing it in these colours would make it.
  const auto byteMul = [](unsigned x, unsigned a) {
    const unsigned t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
  };
  const auto mix = [&](unsigned v, unsigned b, unsigned i) {
    return static_cast<int>(byteMul(i, 255 - v) + byteMul(b, v));
  };
  for (int y = 0; y < tile.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
    QRgb* out = reinterpret_cast<QRgb*>(tinted_.scanLine(y));
    for (int x = 0; x < tile.width(); ++x)
      out[x] =
          qRgb(mix(qRed(in[x]), qRed(box), qRed(ink)), mix(qGreen(in[x]), qGreen(box), qGreen(ink)),
               mix(qBlue(in[x]), qBlue(box), qBlue(ink)));
  }
  return tinted_;
}

void RasterCanvas::CopyTile(int x, int y, const QImage& tile) {
  // The tile is opaque; while the painter neither transforms nor clips, the
  // copy can go straight into the raster's rows.
  if (!image_.isDetached() || image_.format() != tile.format() || image_.depth() != 32 ||
      !painter_.transform().isIdentity() || painter_.hasClipping()) {
    painter_.drawImage(x, y, tile);
    return;
  }
  const QRect target = QRect(QPoint(x, y), tile.size()) & image_.rect();
  if (target.isEmpty()) return;
  const int sx = target.x() - x;
  const int sy = target.y() - y;
  for (int row = 0; row < target.height(); ++row)
    std::memcpy(reinterpret_cast<QRgb*>(image_.scanLine(target.y() + row)) + target.x(),
                reinterpret_cast<const QRgb*>(tile.constScanLine(sy + row)) + sx,
                sizeof(QRgb) * static_cast<size_t>(target.width()));
}

// Qt draws glyphs up to about 64 pixels from cached coverage masks, which
// give the same pixels wherever they are placed; larger ones are filled as
// outlines, whose antialiasing varies slightly with the position. Those are
// drawn as they come.
constexpr int kLargestCachedPixelSize = 48;

void RasterCanvas::TextOut(int x, int y, const Bytes& text) {
  if (!cacheUnits_ || text.size() > 2 || PixelSize() > kLargestCachedPixelSize ||
      PixelSize() <= 0) {
    PainterCanvas::TextOut(x, y, text);
    return;
  }
  const Tile& tile = TileFor(text);
  if (!tile.image.isNull()) {
    const bool blackOnWhite =
        brush_.rgb() == qRgb(255, 255, 255) && fontColor_.rgb() == qRgb(0, 0, 0);
    if (blackOnWhite) return CopyTile(x, y, tile.image);
    // Only tiles of one glyph in 32-bit pixels are mixed (glyphs that overlap
    // are laid over each other in turn); others are drawn as they come.
    if (tile.glyphs <= 1 && tile.image.depth() == 32) return CopyTile(x, y, Tinted(tile.image));
    PainterCanvas::TextOut(x, y, text);
    return;
  }
  painter_.fillRect(QRect(x, y, tile.advance, CellHeight()), brush_);
  painter_.setPen(fontColor_);
  for (const QGlyphRun& run : tile.runs) painter_.drawGlyphRun(QPointF(x, y + Ascent()), run);
}

}  // namespace mozaikan
