// Decoding JPEG source pictures with libjpeg, called directly.
#pragma once

#include <QImage>
#include <string_view>

namespace mozaikan {

// Decodes a whole JPEG file held in memory at full size, with the accurate
// integer transform and smooth chroma upsampling, into a Format_RGB888 image:
// - colour (YCbCr, RGB): the decoder's RGB output;
// - one channel: quantised by the decoder to 236 grey levels with
//   Floyd-Steinberg dithering, each index taken through that grey palette;
// - CMYK and YCCK: converted by the decoder to CMYK, then to RGB here with
//   R = (1 - C)(1 - K) and so on; a file with an Adobe marker stores its inks
//   inverted, as Adobe's programs write them.
// Decoder warnings (a file that ends early: the rest is filled in) are
// ignored. Raises "JPEG エラー #%d" with the decoder's message code when it
// gives up, and the errors of picture_limits.h for a picture over the size
// limit (from its header, before anything is allocated), a picture whose
// memory cannot be had, or a file with too many scans. The decoder's own
// memory is capped at kMaxJpegDecoderMemory.
QImage DecodeJpeg(std::string_view data);

}  // namespace mozaikan
