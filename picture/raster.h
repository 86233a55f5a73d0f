// A raster of colour pixels, read one pixel at a time as 0x00BBGGRR or a row
// at a time straight from memory (three bytes a pixel: red, green, blue).
#pragma once

#include <QImage>
#include <cstdint>

namespace mozaikan {

class Raster {
 public:
  Raster() = default;
  // Takes any image; its pixels are kept as 24-bit red, green, blue.
  explicit Raster(const QImage& image);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool IsNull() const { return image_.isNull(); }

  // The colour of pixel (x, y), red in the low byte.
  int32_t Pixel(int x, int y) const {
    const uint8_t* p = Row(y) + 3 * x;
    return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
  }
  const uint8_t* Row(int y) const { return image_.constScanLine(y); }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;  // Format_RGB888
};

}  // namespace mozaikan
