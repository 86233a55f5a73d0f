// Loading one 4000 x 3000 picture stored as BMP, PNG, TIFF, WebP (lossless)
// and JPEG, side by side, and the cost of turning a JPEG stored sideways
// upright: the same JPEG with and without an Exif orientation of 6.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "art/text_pane.h"
#include "base/file_system.h"
#include "convert/conversion.h"
#include "picture/jpeg_file_rows.h"
#include "picture/picture_file.h"
#include "picture/source_picture.h"
#include "table/glyph_random.h"
#include "table/glyph_table.h"

namespace mozaikan {
namespace {

constexpr int kWidth = 4000, kHeight = 3000;

QImage Scene() {
  QImage image(kWidth, kHeight, QImage::Format_RGB888);
  uint32_t seed = 12345;
  for (int y = 0; y < kHeight; ++y) {
    uchar* row = image.scanLine(y);
    for (int x = 0; x < kWidth; ++x) {
      seed = seed * 1664525 + 1013904223;
      const double grain = static_cast<double>(seed >> 28) - 8;
      const double wave = std::sin(x / 90.0) * std::cos(y / 70.0);
      row[3 * x] = static_cast<uchar>(std::clamp(128 + 90 * wave + grain, 0.0, 255.0));
      row[3 * x + 1] = static_cast<uchar>(std::clamp(128 - 80 * wave + grain, 0.0, 255.0));
      row[3 * x + 2] = static_cast<uchar>(255 * x / kWidth);
    }
  }
  return image;
}

// The scene saved once in the format, under the temporary folder.
Bytes SceneFile(const char* extension, const char* format, int quality = -1) {
  const std::string path = std::string("/tmp/mozaikan-bench-formats.") + extension;
  if (!FileExists(NameFromOs(path))) {
    static const QImage scene = Scene();
    QImageWriter writer(QString::fromStdString(path), format);
    writer.setQuality(quality);
    writer.write(scene);
  }
  return NameFromOs(path);
}

// The JPEG with an Exif segment of the orientation right after its start.
Bytes OrientedJpeg(int orientation) {
  const std::string path = "/tmp/mozaikan-bench-formats-o" + std::to_string(orientation) + ".jpg";
  if (!FileExists(NameFromOs(path))) {
    const std::string jpeg = ReadPictureFile(SceneFile("jpg", "jpeg", 90));
    const std::string exif =
        std::string("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24) +
        static_cast<char>(orientation) + std::string(7, '\0');
    const std::string segment =
        std::string("\xFF\xE1\0", 3) + static_cast<char>(exif.size() + 2) + exif;
    std::ofstream(path, std::ios::binary) << jpeg.substr(0, 2) + segment + jpeg.substr(2);
  }
  return NameFromOs(path);
}

void Load(benchmark::State& state, const Bytes& name) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadSourcePicture(name));
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_LoadBmp(benchmark::State& state) { Load(state, SceneFile("bmp", "bmp")); }
void BM_LoadPng(benchmark::State& state) { Load(state, SceneFile("png", "png")); }
void BM_LoadTiff(benchmark::State& state) { Load(state, SceneFile("tif", "tiff")); }
void BM_LoadWebpLossless(benchmark::State& state) { Load(state, SceneFile("webp", "webp", 100)); }
void BM_LoadJpeg(benchmark::State& state) { Load(state, OrientedJpeg(1)); }
void BM_LoadJpegSideways(benchmark::State& state) { Load(state, OrientedJpeg(6)); }
BENCHMARK(BM_LoadBmp)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_LoadPng)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_LoadTiff)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_LoadWebpLossless)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_LoadJpeg)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_LoadJpegSideways)->Unit(benchmark::kMillisecond)->MinTime(1);

// The command line's Work on the JPEG, block 8: streamed as it decodes when
// upright, decoded whole and turned when stored sideways.
void Work(benchmark::State& state, const Bytes& name) {
  GlyphTable table;
  table.MaxRow = 50;
  for (int r = 0; r <= 50; ++r)
    for (int c = 0; c < kBiasClasses; ++c)
      table.Candidates[r][c] = Bytes{static_cast<char>(0x88 + r / 10), static_cast<char>(0x9F + c)};
  GlyphRandom random(1);
  ArtRequest request;
  request.table = &table;
  request.blockSize = 8;
  for (auto _ : state) {
    TextPane pane;
    JpegFileRows rows(name, false);
    ConvertPixels(rows, request, random, pane);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
void BM_WorkJpeg(benchmark::State& state) { Work(state, OrientedJpeg(1)); }
void BM_WorkJpegSideways(benchmark::State& state) { Work(state, OrientedJpeg(6)); }
BENCHMARK(BM_WorkJpeg)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_WorkJpegSideways)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
}  // namespace mozaikan
