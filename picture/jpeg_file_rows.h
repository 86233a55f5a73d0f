// The rows of a JPEG file read by its name, handed out as they are decoded so
// that the picture is never held whole (one stored sideways is decoded whole
// and turned upright first); needs no toolkit. A file larger than its start
// is read as it is decoded, not held whole either.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/file_system.h"
#include "picture/decode_ahead.h"
#include "picture/jpeg_decoder.h"
#include "picture/pixel_rows.h"
#include "picture/upright_jpeg_rows.h"

namespace mozaikan {

class JpegFileRows : public PixelRows {
 public:
  // Reads the named file as a JPEG picture whatever its name, raising the
  // errors of reading it and of its header. With decodeAhead, and a second
  // core, the rows are decoded on a thread of their own while the caller
  // reads the ones before.
  JpegFileRows(const Bytes& name, bool decodeAhead);

  int Width() const override { return rows_->Width(); }
  int Height() const override { return rows_->Height(); }
  const uint8_t* Row(int y) override { return rows_->Row(y); }

 private:
  // Reads up to n more bytes of the file, never beyond the size it had when
  // it was opened (as a file read whole).
  size_t ReadMore(char* buffer, size_t n);

  InputFile file_;
  uint64_t read_ = 0;  // bytes of the file read so far
  std::string data_;   // its start, or the whole file
  // One of these, the rows handed out; the thread decoding ahead goes first.
  std::optional<UprightJpegRows> upright_;
  std::optional<JpegRows> decoder_;
  std::optional<DecodeAheadRows> ahead_;
  PixelRows* rows_ = nullptr;
};

}  // namespace mozaikan
