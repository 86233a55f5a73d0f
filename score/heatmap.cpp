/*
 * Draws a difference image as a greyscale PNG encoded in memory, each pixel enlarged and darkened
 * by its share of the largest difference.
 */
#include "score/heatmap.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>

#include "base/error.h"

namespace mozaikan {

std::string HeatmapPng(const LinearImage& difference, int scale) {
  QImage image(difference.width * scale, difference.height * scale, QImage::Format_Grayscale8);
  // The floor of 1e-6 keeps an all-zero difference from dividing by zero, so it comes out all
  // white.
  const float largest =
      std::max(1e-6f, *std::max_element(difference.pixels.begin(), difference.pixels.end()));
  for (int y = 0; y < image.height(); ++y) {
    uchar* row = image.scanLine(y);
    // Each output pixel reads difference pixel (x / scale, y / scale); the largest difference
    // gives 0.5, cast to 0 (black), and none gives 255.
    for (int x = 0; x < image.width(); ++x)
      row[x] = static_cast<uchar>(255.5f - 255 * difference.At(x / scale, y / scale) / largest);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw WriteError();
  return bytes.toStdString();
}

}  // namespace mozaikan
