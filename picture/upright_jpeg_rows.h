// The rows of a JPEG picture stored sideways or mirrored, turned upright. The
// picture is decoded whole first, since its first upright row may be its
// last stored column; no toolkit is involved, so the command line's own JPEG
// path can use it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "picture/pixel_rows.h"

namespace mozaikan {

class UprightJpegRows : public PixelRows {
 public:
  // Decodes data (raising the decoder's errors) and turns it as the Exif
  // orientation (2 to 8) says.
  UprightJpegRows(std::string_view data, int orientation);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  const uint8_t* Row(int y) override {
    return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 3;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace mozaikan
