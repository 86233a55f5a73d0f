// Rows of 24-bit pixels (red, green, blue bytes) read from the top down: the
// form in which the conversion modes walk a picture. A raster hands out its
// own rows (raster_rows.h); a JPEG file can hand out rows as it decodes them
// (jpeg_file_rows.h), so that a conversion never holds the whole picture.
#pragma once

#include <cstdint>

namespace mozaikan {

class PixelRows {
 public:
  virtual ~PixelRows() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Row y. Rows are asked for in increasing order; the row asked for before
  // the last one stays valid as well.
  virtual const uint8_t* Row(int y) = 0;
  // False for a picture that is only shown: its size is known, and reading a
  // row raises "ビットマップを持っている時のみイメージの変更が可能です".
  virtual bool HasPixels() const { return true; }
};

}  // namespace mozaikan
