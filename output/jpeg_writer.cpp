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

[[noreturn]] void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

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

boolean EmptyBuffer(j_compress_ptr info) {
  auto* d = reinterpret_cast<Destination*>(info->dest);
  d->out->append(reinterpret_cast<const char*>(d->buffer), sizeof d->buffer);
  d->base.next_output_byte = d->buffer;
  d->base.free_in_buffer = sizeof d->buffer;
  return TRUE;
}

void TermDestination(j_compress_ptr info) {
  auto* d = reinterpret_cast<Destination*>(info->dest);
  d->out->append(reinterpret_cast<const char*>(d->buffer),
                 sizeof d->buffer - d->base.free_in_buffer);
}

// Converts one row of the picture to packed red, green, blue.
void PackRow(const QImage& picture, int y, unsigned char* out) {
  const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
  for (int x = 0; x < picture.width(); ++x) {
    out[3 * x] = static_cast<unsigned char>(qRed(row[x]));
    out[3 * x + 1] = static_cast<unsigned char>(qGreen(row[x]));
    out[3 * x + 2] = static_cast<unsigned char>(qBlue(row[x]));
  }
}

// The compression runs without C++ objects whose destructors a longjmp would
// skip; everything it allocates is owned by the caller.
int Compress(const QImage& rgb, int quality, Destination& dest, std::vector<unsigned char>& row) {
  jpeg_compress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpOnError;
  errors.base.output_message = IgnoreMessage;
  if (setjmp(errors.jump)) {
    const int code = errors.base.msg_code;
    jpeg_destroy_compress(&info);
    return code == 0 ? -1 : code;
  }
  jpeg_create_compress(&info);
  dest.base.init_destination = InitDestination;
  dest.base.empty_output_buffer = EmptyBuffer;
  dest.base.term_destination = TermDestination;
  info.dest = &dest.base;
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    PackRow(rgb, static_cast<int>(info.next_scanline), row.data());
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return 0;
}

}  // namespace

std::string EncodeJpeg(const QImage& picture, int quality) {
  const QImage rgb =
      picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
          ? picture
          : picture.convertToFormat(QImage::Format_RGB32);
  std::vector<unsigned char> row(3 * static_cast<size_t>(std::max(rgb.width(), 1)));
  std::string bytes;
  auto dest = std::make_unique<Destination>();
  dest->out = &bytes;
  const int code = Compress(rgb, quality, *dest, row);
  if (code != 0) throw JpegError(code);
  return bytes;
}

}  // namespace mozaikan
