// Writes a colour JPEG of the given size with smooth gradients, rings and
// edges, for benchmarks and comparisons: make_bench_picture W H OUT.jpg
// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_bench_picture WIDTH HEIGHT OUT.jpg\n");
    return 2;
  }
  const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
  if (w <= 0 || h <= 0) return 2;
  FILE* out = std::fopen(argv[3], "wb");
  if (!out) return 1;
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, out);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  const double cx = w * 0.4, cy = h * 0.45, scale = 1.0 / std::max(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double d = std::hypot(x - cx, y - cy) * scale;
      const double ring = 0.5 + 0.5 * std::cos(d * 40.0);
      const bool block = ((x * 8 / w) + (y * 6 / h)) % 2 == 0;
      unsigned char* p = &row[static_cast<size_t>(x) * 3];
      p[0] = static_cast<unsigned char>(255.0 * x / w * ring);
      p[1] = static_cast<unsigned char>(block ? 220 * (1.0 - d) : 60 + 120 * ring);
      p[2] = static_cast<unsigned char>(255.0 * y / h);
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(out) == 0 ? 0 : 1;
}
