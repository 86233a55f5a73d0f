/*
 * Paints the bias-class legend: for each of nine classes a number and one or two pictograms of
 * four quadrants, in columns 20 pixels wide, the width the classification page divides its clicks
 * by.
 */
#include "meter/gui/legend_picture.h"

#include <QFont>
#include <QPainter>

#include "widgets/program_fonts.h"

namespace mozaikan {
namespace {

const QColor kInk(0, 0, 0);
const QColor kLight(0xCC, 0xFF, 0xFF);

// Quadrants TL, TR, BL, BR of each pictogram: 1 black, 0 pale cyan.
struct Pictograms {
  int first[4];
  int second[4];  // all -1: none
};

constexpr Pictograms kClasses[9] = {
    {{1, 1, 1, 1}, {-1, -1, -1, -1}}, {{1, 0, 1, 0}, {-1, -1, -1, -1}},
    {{0, 1, 0, 1}, {-1, -1, -1, -1}}, {{1, 1, 0, 0}, {-1, -1, -1, -1}},
    {{0, 0, 1, 1}, {-1, -1, -1, -1}}, {{1, 0, 0, 0}, {1, 1, 1, 0}},
    {{0, 1, 0, 0}, {1, 1, 0, 1}},     {{0, 0, 1, 0}, {1, 0, 1, 1}},
    {{0, 0, 0, 1}, {0, 1, 1, 1}},
};

void DrawPictogram(QPainter& painter, int left, int top, const int (&quadrants)[4]) {
  if (quadrants[0] < 0) return;
  // Two 8-pixel squares a row with a 1-pixel gap, offset by one pixel, so a pictogram spans 17 of
  // its column's 20 pixels.
  const QPoint corners[4] = {
      {left + 1, top}, {left + 10, top}, {left + 1, top + 9}, {left + 10, top + 9}};
  for (int q = 0; q < 4; ++q)
    painter.fillRect(QRect(corners[q], QSize(8, 8)), quadrants[q] ? kInk : kLight);
}

QFont BilevelFont(int pixelSize) {
  QFont font(QString::fromUtf8(kGothic));
  font.setPixelSize(pixelSize);
  // Without antialiasing the text stays pure black on white.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

QImage LegendPicture() {
  QImage image(180, 55, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(kInk);
  painter.setFont(BilevelFont(12));
  for (int k = 0; k < 9; ++k) {
    painter.drawText(QRect(20 * k + 6, 1, 8, 13), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(k));
    DrawPictogram(painter, 20 * k, 16, kClasses[k].first);
    DrawPictogram(painter, 20 * k, 37, kClasses[k].second);
  }
  painter.setFont(BilevelFont(14));
  // The caption sits in the second pictogram row, where columns 0 to 2 hold no pictogram.
  painter.drawText(QRect(6, 38, 47, 15), Qt::AlignCenter, QStringLiteral("偏り型"));
  return image;
}

}  // namespace mozaikan
