#include "output/painter_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QRect>

#include "app/cp932.h"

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

void PainterCanvas::SetBrushColor(int32_t color) {
  brush_ = ToQColor(color);
  ++style_;
}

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

void PainterCanvas::SetFontColor(int32_t color) {
  fontColor_ = ToQColor(color);
  ++style_;
}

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
  ++style_;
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
  if (tileStyle_ != style_) {
    tiles_.clear();
    tileStyle_ = style_;
  }
  // Units of up to two bytes: the length, then the bytes.
  uint32_t key = static_cast<uint32_t>(text.size()) << 16;
  for (const char b : text) key = (key & 0xFFFF0000u) | ((key << 8) & 0xFF00u) | static_cast<unsigned char>(b);
  const auto found = tiles_.find(key);
  if (found != tiles_.end()) return found->second;

  Tile& tile = tiles_[key];
  const QString s = DrawnText(text);
  const QFontMetrics metrics(CurrentFont(), &image_);
  const QRect box(0, 0, metrics.horizontalAdvance(s), CellHeight());
  if (box.isEmpty()) return tile;

  // Ink that reaches outside the box would land on the neighbours' pixels,
  // which a copy of the box cannot reproduce: such units are drawn directly.
  const QRect ink = metrics.boundingRect(s).translated(0, Ascent()).adjusted(-4, -4, 4, 4);
  const QRect probeArea = box.united(ink);
  QImage probe(probeArea.size(), QImage::Format_ARGB32_Premultiplied);
  probe.setDotsPerMeterX(image_.dotsPerMeterX());
  probe.setDotsPerMeterY(image_.dotsPerMeterY());
  probe.fill(Qt::transparent);
  {
    QPainter p(&probe);
    p.setFont(CurrentFont());
    p.setPen(fontColor_);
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
  p.fillRect(box, brush_);
  p.setFont(CurrentFont());
  p.setPen(fontColor_);
  p.drawText(QPoint(0, Ascent()), s);
  tile.usable = true;
  return tile;
}

void RasterCanvas::TextOut(int x, int y, const Bytes& text) {
  if (!cacheUnits_ || text.size() > 2) {
    PainterCanvas::TextOut(x, y, text);
    return;
  }
  const Tile& tile = TileFor(text);
  if (!tile.usable) {
    PainterCanvas::TextOut(x, y, text);
    return;
  }
  painter_.drawImage(x, y, tile.image);
}

}  // namespace mozaikan
