#include "picture/jpeg_file_rows.h"

#include "picture/exif_orientation.h"
#include "picture/picture_file.h"

namespace mozaikan {

JpegFileRows::JpegFileRows(const Bytes& name, bool decodeAhead) : data_(ReadPictureFile(name)) {
  if (const int orientation = JpegOrientation(data_); orientation != 1) {
    rows_ = &upright_.emplace(data_, orientation);
    return;
  }
  JpegRows& decoder = decoder_.emplace(data_);
  rows_ = &decoder;
  if (decodeAhead && DecodeAheadRows::Worthwhile())
    rows_ = &ahead_.emplace(decoder.Width(), decoder.Height(),
                            [&decoder](uint8_t* out) { decoder.ReadRow(out); });
}

}  // namespace mozaikan
