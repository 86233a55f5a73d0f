// The rows of a loaded source picture, for a conversion: a raster's own rows,
// or, for a picture that is only shown, its size alone.
#pragma once

#include "base/error.h"
#include "picture/pixel_rows.h"
#include "picture/source_picture.h"

namespace mozaikan {

class SourcePictureRows : public PixelRows {
 public:
  // The picture must outlive the rows.
  explicit SourcePictureRows(const SourcePicture& picture) : picture_(picture) {}
  int Width() const override {
    return picture_.IsRaster ? picture_.Pixels.Width() : picture_.Width;
  }
  int Height() const override {
    return picture_.IsRaster ? picture_.Pixels.Height() : picture_.Height;
  }
  const uint8_t* Row(int y) override { return picture_.RequirePixels().Row(y); }
  bool HasPixels() const override { return picture_.IsRaster; }

 private:
  const SourcePicture& picture_;
};

}  // namespace mozaikan
