// The rows of a raster held whole, for the conversion modes. Apart from
// pixel_rows.h, so that the modes over a JPEG file being decoded know no
// raster (and no toolkit).
#pragma once

#include "picture/pixel_rows.h"
#include "picture/raster.h"

namespace mozaikan {

class RasterRows : public PixelRows {
 public:
  explicit RasterRows(const Raster& raster) : raster_(raster) {}
  int Width() const override { return raster_.Width(); }
  int Height() const override { return raster_.Height(); }
  const uint8_t* Row(int y) override { return raster_.Row(y); }

 private:
  const Raster& raster_;
};

}  // namespace mozaikan
