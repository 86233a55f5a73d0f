// Decoding JPEG source pictures with libjpeg, called directly, row by row
// and without the toolkit (a whole picture: jpeg_picture.h).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "picture/pixel_rows.h"

namespace mozaikan {

// A JPEG file held in memory, decoded row by row at full size, with the
// accurate integer transform and smooth chroma upsampling, into rows of red,
// green and blue bytes:
// - colour (YCbCr, RGB): the decoder's RGB output;
// - one channel: quantised by the decoder to 236 grey levels with
//   Floyd-Steinberg dithering, each index taken through that grey palette;
// - CMYK and YCCK: converted by the decoder to CMYK, then to RGB here with
//   R = (1 - C)(1 - K) and so on; a file with an Adobe marker stores its inks
//   inverted, as Adobe's programs write them.
// The header is read, the size checked and decoding started when it is made;
// the data must outlive it. Decoder warnings (a file that ends early: the
// rest is filled in) are ignored. Raises "JPEG エラー #%d" with the decoder's
// message code when it gives up, and the errors of picture_limits.h for a
// picture over the size limit (from its header, before anything is
// allocated), a picture whose memory cannot be had, or a file with too many
// scans. The decoder's own memory is capped at kMaxJpegDecoderMemory.
class JpegRows : public PixelRows {
 public:
  // Reads up to n more bytes of the file into buffer; 0 at its end. The
  // program's error it raises (a failed read) comes out of the decoding.
  using MoreBytes = std::function<size_t(char* buffer, size_t n)>;

  explicit JpegRows(std::string_view data);
  // The same for a file read as it is decoded, a piece at a time, so that it
  // is never held whole: first its start, already read, then what more gives.
  // The rows are the same as of the whole file in memory.
  JpegRows(std::string_view start, MoreBytes more);
  ~JpegRows() override;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Decodes forward to row y (see PixelRows).
  const uint8_t* Row(int y) override;
  // Decodes the next row into out (3 x Width bytes); rows past the end of
  // the data are black.
  void ReadRow(uint8_t* out);
  // Ends decoding once every row was read.
  void Finish();

 private:
  struct Session;
  void Create();
  void Start();
  // Reads the next scan line where the session points; false past the end.
  bool ReadScanline();
  std::unique_ptr<Session> s_;
  int width_ = 0, height_ = 0;
  int next_ = 0;  // the next row Row decodes
  std::array<std::vector<uint8_t>, 2> ring_;
};

}  // namespace mozaikan
