/*
 * Encodes pixels as JPEG bytes in memory with libjpeg. EncodeJpeg brings a QImage to 32-bit RGB
 * and hands EncodeJpegRows a lambda that packs each scanline through PackRow. EncodeJpegRows
 * allocates the row buffer and the destination and calls Compress, which turns libjpeg's fatal
 * errors into a longjmp back to its setjmp and a nonzero code that is thrown as JpegError. The
 * Destination callbacks append each full buffer, then the remainder at the end, to the caller's
 * string.
 */
#include "output/jpeg_writer.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/error.h"

namespace mozaikan {
namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

// Replaces libjpeg's default error_exit, which would end the process; the cast holds because base
// is the first member of ErrorManager, so info->err points at the whole struct.
[[noreturn]] void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings and trace messages are dropped instead of being written to stderr.
void IgnoreMessage(j_common_ptr) {}

// A destination that appends the compressed bytes to a string of the caller.
struct Destination {
  jpeg_destination_mgr base;
  std::string* out;
  unsigned char buffer[64 * 1024];
};

void InitDestination(j_compress_ptr info) {
  auto* d = reinterpret_cast<Destination*>(info->dest);
  d->base.next_output_byte = d->buffer;
  d->base.free_in_buffer = sizeof d->buffer;
}

// libjpeg calls this only when the buffer is full, so the whole buffer is appended; returning TRUE
// tells it the space is free again, with no suspension.
boolean EmptyBuffer(j_compress_ptr info) {
  auto* d = reinterpret_cast<Destination*>(info->dest);
  d->out->append(reinterpret_cast<const char*>(d->buffer), sizeof d->buffer);
  d->base.next_output_byte = d->buffer;
  d->base.free_in_buffer = sizeof d->buffer;
  return TRUE;
}

// Called from jpeg_finish_compress; appends only the used part, e.g. with 100 of 65536 bytes still
// free it appends 65436.
void TermDestination(j_compress_ptr info) {
  auto* d = reinterpret_cast<Destination*>(info->dest);
  d->out->append(reinterpret_cast<const char*>(d->buffer),
                 sizeof d->buffer - d->base.free_in_buffer);
}

int ComponentsOf(JpegChannels channels) {
  switch (channels) {
    case JpegChannels::Grey:
      return 1;
    case JpegChannels::Cmyk:
    case JpegChannels::AdobeCmyk:
      return 4;
    case JpegChannels::Colour:
      break;
  }
  // Colour, and any value outside the enum, has three components.
  return 3;
}

// Converts one row of the picture to the layout's packed components.
void PackRow(const QImage& picture, int y, JpegChannels channels, unsigned char* out) {
  const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
  const bool inverted = channels == JpegChannels::AdobeCmyk;
  const int components = ComponentsOf(channels);
  for (int x = 0; x < picture.width(); ++x) {
    const auto r = static_cast<unsigned char>(qRed(row[x]));
    const auto g = static_cast<unsigned char>(qGreen(row[x]));
    const auto b = static_cast<unsigned char>(qBlue(row[x]));
    switch (channels) {
      case JpegChannels::Colour:
        out[0] = r, out[1] = g, out[2] = b;
        break;
      case JpegChannels::Grey:
        // Grey is the green channel alone, not a weighted luminance.
        out[0] = g;
        break;
      case JpegChannels::Cmyk:
      case JpegChannels::AdobeCmyk:
        // Plain CMYK stores 255 minus each channel with K 0, e.g. red 200 gives C 55; Adobe CMYK
        // stores the channel itself and K 255, the inverted form its marker announces.
        out[0] = inverted ? r : 255 - r, out[1] = inverted ? g : 255 - g;
        out[2] = inverted ? b : 255 - b, out[3] = inverted ? 255 : 0;
        break;
    }
    out += components;
  }
}

void SetUp(jpeg_compress_struct& info, const JpegLayout& layout) {
  const bool cmyk =
      layout.channels == JpegChannels::Cmyk || layout.channels == JpegChannels::AdobeCmyk;
  info.input_components = ComponentsOf(layout.channels);
  info.in_color_space = layout.channels == JpegChannels::Grey ? JCS_GRAYSCALE
                        : cmyk                                ? JCS_CMYK
                                                              : JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so that must be set first; for CMYK,
  // jpeg_set_colorspace then keeps the stored space CMYK.
  jpeg_set_defaults(&info);
  if (cmyk) {
    jpeg_set_colorspace(&info, JCS_CMYK);
    info.write_Adobe_marker = layout.channels == JpegChannels::AdobeCmyk ? TRUE : FALSE;
  }
  jpeg_set_quality(&info, layout.quality, TRUE);
  // With the defaults the first component is sampled 2 by 2 against the others; setting every
  // factor to 1 keeps chroma at full resolution.
  if (layout.fullChroma)
    for (int c = 0; c < info.num_components; ++c)
      info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  if (layout.progressive) jpeg_simple_progression(&info);
}

// The compression runs without C++ objects whose destructors a longjmp would
// skip; everything it allocates is owned by the caller.
int Compress(int width, int height, const JpegLayout& layout, const JpegRowSource& source,
             Destination& dest, std::vector<unsigned char>& row) {
  jpeg_compress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpOnError;
  errors.base.output_message = IgnoreMessage;
  // setjmp returns 0 on the way in; a nonzero return means JumpOnError fired. A message code of 0
  // becomes -1 so that a failure never reads as success.
  if (setjmp(errors.jump)) {
    const int code = errors.base.msg_code;
    // Releases whatever the library had allocated before the failure.
    jpeg_destroy_compress(&info);
    return code == 0 ? -1 : code;
  }
  jpeg_create_compress(&info);
  dest.base.init_destination = InitDestination;
  dest.base.empty_output_buffer = EmptyBuffer;
  dest.base.term_destination = TermDestination;
  info.dest = &dest.base;
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  SetUp(info, layout);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    source(static_cast<int>(info.next_scanline), row.data());
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return 0;
}

}  // namespace

std::string EncodeJpegRows(int width, int height, const JpegLayout& layout,
                           const JpegRowSource& source) {
  // Four bytes a pixel covers the widest layout (CMYK), and at least one pixel keeps a buffer for
  // width 0.
  std::vector<unsigned char> row(4 * static_cast<size_t>(std::max(width, 1)));
  std::string bytes;
  // The destination holds a 64 KiB array, which this puts on the heap rather than in the stack
  // frame.
  auto dest = std::make_unique<Destination>();
  dest->out = &bytes;
  const int code = Compress(width, height, layout, source, *dest, row);
  if (code != 0) throw JpegError(code);
  return bytes;
}

std::string EncodeJpeg(const QImage& picture, const JpegLayout& layout) {
  // ARGB32 is passed unconverted; PackRow reads only red, green and blue, so alpha is dropped.
  const QImage rgb =
      picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
          ? picture
          : picture.convertToFormat(QImage::Format_RGB32);
  return EncodeJpegRows(rgb.width(), rgb.height(), layout,
                        [&](int y, unsigned char* row) { PackRow(rgb, y, layout.channels, row); });
}

}  // namespace mozaikan
