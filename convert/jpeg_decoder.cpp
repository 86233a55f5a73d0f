/*
 * Decodes a JPEG held in memory into an RGB888 QImage with libjpeg, turning the library's fatal
 * errors into exceptions by a longjmp back into DecodeJpeg. All decoding state lives in one heap
 * Session made before setjmp, whose destructor destroys the decompressor whichever way DecodeJpeg
 * leaves. A progress hook caps the number of scans. Grey and CMYK rows pass through a side buffer
 * and are converted into the image's scanline, while RGB is decoded straight into it.
 */
#include "convert/jpeg_decoder.h"

#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/error.h"
#include "convert/picture_limits.h"

namespace mozaikan {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back into DecodeJpeg, which then raises the program's error.
struct ErrorManager {
  // Must be the first member: libjpeg keeps a pointer to it, which the callbacks cast back to the
  // whole ErrorManager.
  jpeg_error_mgr base;
  std::jmp_buf jump;
  int code = 0;
  // Set by LimitScans, so that the jump is reported as too many scans rather than by message code.
  bool tooManyScans = false;
};

[[noreturn]] void JumpBackToDecoder(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  err->code = err->base.msg_code;
  // Never returns to libjpeg; setjmp in DecodeJpeg then returns 1.
  std::longjmp(err->jump, 1);
}

// Warnings and trace messages are not reported.
void IgnoreMessage(j_common_ptr, int) {}
void IgnoreOutput(j_common_ptr) {}

// Called by libjpeg as its progress monitor while it reads; input_scan_number grows with each scan
// of a progressive file.
void LimitScans(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > kMaxJpegScans) {
    reinterpret_cast<ErrorManager*>(cinfo->err)->tooManyScans = true;
    JumpBackToDecoder(cinfo);
  }
}

// Everything the decoding touches lives here, created before the jump point,
// so that a jump back leaves nothing in an unknown state and the destructor
// releases it all.
struct Session {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  jpeg_progress_mgr progress{};
  QImage image;
  std::vector<JSAMPLE> row;

  ~Session() { jpeg_destroy_decompress(&cinfo); }
};

// Rounds a product of two 0..255 values back to 0..255: 128 and 128 give (16384 + 127) / 255 = 64.
inline uint8_t Mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

QImage DecodeJpeg(std::string_view data) {
  // On the heap, so nothing the code changes after setjmp is a local, whose value would be
  // indeterminate after the longjmp.
  const auto s = std::make_unique<Session>();
  jpeg_decompress_struct& cinfo = s->cinfo;
  cinfo.err = jpeg_std_error(&s->err.base);
  s->err.base.error_exit = JumpBackToDecoder;
  s->err.base.emit_message = IgnoreMessage;
  s->err.base.output_message = IgnoreOutput;
  // Reached again only through longjmp; throwing here unwinds s and so destroys the decompressor.
  if (setjmp(s->err.jump)) {
    if (s->err.tooManyScans)
      throw Error::FromUtf8("JPEG ファイルのスキャンが多すぎます（" +
                            std::to_string(kMaxJpegScans) + " まで）");
    throw JpegError(s->err.code);
  }

  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = kMaxJpegDecoderMemory;
  s->progress.progress_monitor = LimitScans;
  cinfo.progress = &s->progress;
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.data()),
               static_cast<unsigned long>(data.size()));
  // Reads the header alone, so the size check below comes before any pixel memory is allocated.
  jpeg_read_header(&cinfo, TRUE);

  const int64_t width = cinfo.image_width, height = cinfo.image_height;
  CheckPictureSize(width, height);

  cinfo.dct_method = JDCT_ISLOW;
  cinfo.do_fancy_upsampling = TRUE;
  const bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  if (grey) {
    cinfo.out_color_space = JCS_GRAYSCALE;
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = 236;
    cinfo.dither_mode = JDITHER_FS;
  } else if (cmyk) {
    cinfo.out_color_space = JCS_CMYK;
  } else {
    cinfo.out_color_space = JCS_RGB;
  }
  jpeg_start_decompress(&cinfo);

  const int w = static_cast<int>(cinfo.output_width);
  const int h = static_cast<int>(cinfo.output_height);
  s->image = QImage(w, h, QImage::Format_RGB888);
  if (s->image.isNull()) throw PictureMemoryError(w, h);
  // Grey output holds one palette index a pixel and CMYK four bytes; RGB needs no buffer.
  if (grey || cmyk) s->row.resize(static_cast<size_t>(w) * cinfo.output_components);
  const bool inverted = cmyk && cinfo.saw_Adobe_marker;

  while (cinfo.output_scanline < cinfo.output_height) {
    // output_scanline is the index of the row about to be read.
    uint8_t* out = s->image.scanLine(static_cast<int>(cinfo.output_scanline));
    JSAMPROW rows[1] = {grey || cmyk ? s->row.data() : out};
    if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) break;
    if (grey) {
      const JSAMPLE* palette = cinfo.colormap[0];
      for (int x = 0; x < w; ++x) {
        // Each index picks its level from colormap[0], and that grey fills all three channels.
        const uint8_t g = palette[s->row[static_cast<size_t>(x)]];
        out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = g;
      }
    } else if (cmyk) {
      const JSAMPLE* in = s->row.data();
      for (int x = 0; x < w; ++x, in += 4) {
        // Inverted storage holds 1 - ink, which is what the product needs.
        const unsigned c = inverted ? in[0] : 255u - in[0];
        const unsigned m = inverted ? in[1] : 255u - in[1];
        const unsigned y = inverted ? in[2] : 255u - in[2];
        const unsigned k = inverted ? in[3] : 255u - in[3];
        out[3 * x] = Mul255(c, k);
        out[3 * x + 1] = Mul255(m, k);
        out[3 * x + 2] = Mul255(y, k);
      }
    }
  }
  // A fatal error here still jumps back and throws instead of returning the image.
  jpeg_finish_decompress(&cinfo);
  return std::move(s->image);
}

}  // namespace mozaikan
