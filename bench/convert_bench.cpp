// Picture to character art on a 4000 x 3000 colour JPEG: decoding alone, and
// each mode (per pixel, two by two, blocks of 8) on the decoded raster.
// The picture is written once to the temporary folder; colour_bench.cpp
// converts it too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "art/text_pane.h"
#include "base/file_system.h"
#include "convert/conversion.h"
#include "output/jpeg_writer.h"
#include "picture/jpeg_picture.h"
#include "picture/source_picture.h"
#include "picture/source_picture_rows.h"
#include "table/glyph_random.h"
#include "table/glyph_table.h"

namespace mozaikan {
namespace {

constexpr int kWidth = 4000, kHeight = 3000;

// Smooth shapes with fine texture, so the file is neither trivial nor noise:
// quality 90 with 2 x 2 chroma subsampling, as cameras write.
void WritePicture(const std::string& path) {
  JpegLayout layout;
  layout.quality = 90;
  uint32_t seed = 12345;
  const std::string file =
      EncodeJpegRows(kWidth, kHeight, layout, [&seed](int row, unsigned char* out) {
        const double y = row;
        for (int x = 0; x < kWidth; ++x) {
          seed = seed * 1664525 + 1013904223;
          const double grain = static_cast<double>(seed >> 24) / 16.0 - 8;
          const double wave = std::sin(x / 90.0) * std::cos(y / 70.0);
          const double ring = std::cos(std::hypot(x - 2600.0, y - 1200.0) / 40.0);
          out[3 * x] = static_cast<unsigned char>(std::clamp(128 + 90 * wave + grain, 0.0, 255.0));
          out[3 * x + 1] =
              static_cast<unsigned char>(std::clamp(128 + 80 * ring + grain, 0.0, 255.0));
          out[3 * x + 2] = static_cast<unsigned char>(
              std::clamp(255.0 * x / kWidth * (y / kHeight) + grain, 0.0, 255.0));
        }
      });
  std::ofstream(path, std::ios::binary) << file;
}

}  // namespace

// Shared with colour_bench.cpp.
namespace bench {

const Bytes& PictureName() {
  static const Bytes name = [] {
    const std::string path = "/tmp/mozaikan-bench-4000x3000.jpg";
    if (!FileExists(NameFromOs(path))) WritePicture(path);
    return NameFromOs(path);
  }();
  return name;
}

// 51 rows, eight candidates a cell: every cell draws from the generator.
const GlyphTable& Table() {
  static const GlyphTable table = [] {
    GlyphTable t;
    t.MaxRow = 50;
    for (int r = 0; r <= 50; ++r)
      for (int c = 0; c < kBiasClasses; ++c)
        for (int k = 0; k < 8; ++k)
          t.Candidates[r][c] +=
              Bytes{static_cast<char>(0x88 + r / 10), static_cast<char>(0x9F + 8 * c + k)};
    return t;
  }();
  return table;
}

}  // namespace bench

namespace {

using bench::PictureName;
using bench::Table;

const SourcePicture& Picture() {
  static const SourcePicture picture = LoadSourcePicture(PictureName());
  return picture;
}

void BM_DecodeJpeg(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadSourcePicture(PictureName()));
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_DecodeJpeg)->Unit(benchmark::kMillisecond)->MinTime(2);

// The mode of the block size (1, 2 or 8) on the decoded picture; the pane is
// made and freed inside the loop, as the Work command clears it.
void BM_Mode(benchmark::State& state) {
  const SourcePicture& picture = Picture();
  const GlyphTable& table = Table();
  GlyphRandom random(1);
  const int32_t blockSize = static_cast<int32_t>(state.range(0));
  ArtRequest request;
  request.table = &table;
  request.blockSize = blockSize;
  uint64_t bytes = 0;
  for (auto _ : state) {
    TextPane pane;
    SourcePictureRows rows(picture);
    ConvertPixels(rows, request, random, pane);
    bytes = pane.Size();
    benchmark::DoNotOptimize(bytes);
  }
  const int64_t cells = int64_t{kWidth / blockSize} * (kHeight / blockSize);
  state.SetItemsProcessed(state.iterations() * cells);
  state.counters["text_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_Mode)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace mozaikan
