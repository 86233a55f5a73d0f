/*
 * Decodes a JPEG whole into a tightly packed buffer of three bytes a pixel. It then either keeps
 * that buffer or walks it into a second one turned upright.
 */
#include "picture/upright_jpeg_rows.h"

#include <new>

#include "picture/jpeg_decoder.h"
#include "picture/picture_limits.h"
#include "picture/upright_walk.h"

namespace mozaikan {
namespace {

std::vector<uint8_t> PixelsOf(int w, int h) {
  try {
    // The size is multiplied in size_t so that a large w * h cannot overflow int, and a failed
    // allocation becomes the picture memory error.
    return std::vector<uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  } catch (const std::bad_alloc&) {
    throw PictureMemoryError(w, h);
  }
}

}  // namespace

UprightJpegRows::UprightJpegRows(std::string_view data, int orientation) {
  JpegRows rows(data);
  const int w = rows.Width(), h = rows.Height();
  const size_t line = static_cast<size_t>(w) * 3;
  std::vector<uint8_t> stored = PixelsOf(w, h);
  for (int y = 0; y < h; ++y) rows.ReadRow(stored.data() + y * line);
  rows.Finish();

  const bool across = OrientationSwapsSides(orientation);
  width_ = across ? h : w;
  height_ = across ? w : h;
  // Outside 2 to 8 the stored rows are already upright and keep their width.
  if (orientation < 2 || orientation > 8) {
    pixels_ = std::move(stored);
    return;
  }
  pixels_ = PixelsOf(width_, height_);
  WalkUpright(stored.data(), static_cast<ptrdiff_t>(line), 3, w, h, orientation, pixels_.data(),
              static_cast<ptrdiff_t>(width_) * 3);
}

}  // namespace mozaikan
