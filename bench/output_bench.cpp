// Rendering a large character art on the picture page's raster, and saving
// that raster as JPEG.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <string>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/file_system.h"
#include "output/art_image.h"
#include "output/art_tones.h"
#include "output/character_art.h"
#include "output/jpeg_writer.h"
#include "output/painter_canvas.h"

namespace mozaikan {
namespace {

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "core_bench";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

// 400 units by 300 lines drawn from a few dozen characters of the kind a
// glyph table holds, in a fixed pseudo-random order.
const TextPane& LargeArt() {
  static const TextPane pane = [] {
    const Bytes glyphs = Cp932FromUtf8(
        "　・゛゜ヽヾ一二三人入八十口日月木水火土田目山川工力刀又了乙冂凵匚"
        "亜唖娃阿哀愛挨姶逢葵茜穐悪握渥旭葦芦鯵梓圧斡扱宛姐虻飴絢綾鮎或粟袷安庵按暗案闇"
        "■□◆◇○●◎★☆");
    const size_t count = glyphs.size() / 2;
    uint32_t seed = 12345;
    TextPane p;
    for (int row = 0; row < 300; ++row) {
      Bytes line;
      for (int col = 0; col < 400; ++col) {
        seed = seed * 1103515245u + 12345u;
        line.append(glyphs, 2 * ((seed >> 16) % count), 2);
      }
      p.Add(std::move(line));
    }
    return p;
  }();
  return pane;
}

void RenderLargeArt(benchmark::State& state, bool cacheUnits) {
  EnsureGuiApplication();
  const TextPane& pane = LargeArt();
  QImage raster(1280, 960, QImage::Format_RGB32);
  for (auto _ : state) {
    raster.fill(Qt::white);
    RasterCanvas canvas(raster, cacheUnits);
    DrawCharacterArt(canvas, 1280, 960, false, pane);
  }
  state.SetItemsProcessed(state.iterations() * 400 * 300);
}

void BM_RenderLargeArt(benchmark::State& state) { RenderLargeArt(state, true); }
BENCHMARK(BM_RenderLargeArt)->Unit(benchmark::kMillisecond);

// The same without copying repeated units: every unit drawn by QPainter.
void BM_RenderLargeArtUnitByUnit(benchmark::State& state) { RenderLargeArt(state, false); }
BENCHMARK(BM_RenderLargeArtUnitByUnit)->Unit(benchmark::kMillisecond);

// The signature alone: five units at pitch 246, where fitting the font
// height (246 sizes measured) is most of the work.
void BM_RenderSignatureOnly(benchmark::State& state) {
  EnsureGuiApplication();
  TextPane pane;
  pane.Add(Cp932FromUtf8("＊霞草画舎"));
  for (auto _ : state) benchmark::DoNotOptimize(RenderCharacterArt(pane));
}
BENCHMARK(BM_RenderSignatureOnly)->Unit(benchmark::kMillisecond);

// The tones the window shows for art of one unit a pixel of a 4000 x 3000
// photo (4000 units by 3000 lines, 2 x 2 units a pixel): the large art's
// lines repeated.
void BM_ArtTonesOfLargeArt(benchmark::State& state) {
  EnsureGuiApplication();
  TextPane pane;
  for (int row = 0; row < 3000; ++row) {
    const Bytes& line = LargeArt().Line(row % 300);
    Bytes wide;
    for (int i = 0; i < 10; ++i) wide += line;
    pane.Add(std::move(wide));
  }
  const ArtLook look{Background::Light, nullptr};
  for (auto _ : state) benchmark::DoNotOptimize(ArtTones(pane, look, 2048));
  state.SetItemsProcessed(state.iterations() * 4000 * 3000);
}
BENCHMARK(BM_ArtTonesOfLargeArt)->Unit(benchmark::kMillisecond);

QImage LargeArtRaster() {
  EnsureGuiApplication();
  return RenderCharacterArt(LargeArt());
}

void BM_EncodeJpegOfLargeArt(benchmark::State& state) {
  const QImage raster = LargeArtRaster();
  size_t bytes = 0;
  for (auto _ : state) bytes = EncodeJpeg(raster, kArtImageQuality).size();
  state.counters["jpeg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeJpegOfLargeArt)->Unit(benchmark::kMillisecond);

// Encoding and the crash-safe write (flushed to disk) together.
void BM_SaveJpegOfLargeArt(benchmark::State& state) {
  const QImage raster = LargeArtRaster();
  char folder[] = "/tmp/mozaikan-bench-XXXXXX";
  const std::string dir = mkdtemp(folder);
  const Bytes name = NameFromOs(dir + "/P_art.Jpg");
  for (auto _ : state) WriteFileAtomically(name, EncodeJpeg(raster, kArtImageQuality));
  std::system(("rm -rf '" + dir + "'").c_str());
}
BENCHMARK(BM_SaveJpegOfLargeArt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mozaikan
