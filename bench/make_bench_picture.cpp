// Writes a colour JPEG of the given size with smooth gradients, rings and
// edges, for benchmarks and comparisons: make_bench_picture W H OUT.jpg
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "output/jpeg_writer.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_bench_picture WIDTH HEIGHT OUT.jpg\n");
    return 2;
  }
  // atoi gives 0 for non-numeric text, so such sizes fail the check below and exit with 2.
  const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
  if (w <= 0 || h <= 0) return 2;
  // The ring centre sits at 40% and 45% of the picture. Scaling by the longer side keeps d below
  // hypot(0.6, 0.55) ≈ 0.81, so 220 * (1 - d) never goes below about 40.
  const double cx = w * 0.4, cy = h * 0.45, scale = 1.0 / std::max(w, h);
  mozaikan::JpegLayout layout;
  layout.quality = 90;
  const std::string file = mozaikan::EncodeJpegRows(w, h, layout, [&](int y, unsigned char* row) {
    for (int x = 0; x < w; ++x) {
      const double d = std::hypot(x - cx, y - cy) * scale;
      const double ring = 0.5 + 0.5 * std::cos(d * 40.0);
      // x * 8 / w picks column 0..7 and y * 6 / h row 0..5, giving an 8 by 6 checkerboard.
      const bool block = ((x * 8 / w) + (y * 6 / h)) % 2 == 0;
      unsigned char* p = &row[static_cast<size_t>(x) * 3];
      p[0] = static_cast<unsigned char>(255.0 * x / w * ring);
      p[1] = static_cast<unsigned char>(block ? 220 * (1.0 - d) : 60 + 120 * ring);
      p[2] = static_cast<unsigned char>(255.0 * y / h);
    }
  });
  std::ofstream out(argv[3], std::ios::binary);
  out << file;
  out.close();
  // The stream's state after close reports a failed write as exit code 1.
  return out ? 0 : 1;
}
