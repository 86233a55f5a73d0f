// Brightness over every colour, and the signing workload on a large pane.
#include <benchmark/benchmark.h>

#include "art/text_pane.h"
#include "tone/tone.h"

namespace mozaikan {
namespace {

void BM_BrightnessAllColours(benchmark::State& state) {
  for (auto _ : state) {
    int64_t sum = 0;
    for (int32_t colour = 0; colour < (1 << 24); ++colour) sum += Brightness(colour);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (1 << 24));
}
BENCHMARK(BM_BrightnessAllColours)->Unit(benchmark::kMillisecond);

void BM_BrightnessExtendedAllColours(benchmark::State& state) {
  for (auto _ : state) {
    int64_t sum = 0;
    for (int32_t colour = 0; colour < (1 << 24); ++colour) sum += BrightnessExtended(colour);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (1 << 24));
}
BENCHMARK(BM_BrightnessExtendedAllColours)->Unit(benchmark::kMillisecond);

// 10,000 lines of 8,000 bytes, every tenth empty: Add them all, then walk from
// the end reading each line and deleting the empty ones, as signing does.
void BM_PaneSigningPass(benchmark::State& state) {
  const std::string line(8000, 'x');
  for (auto _ : state) {
    TextPane pane;
    for (int i = 0; i < 10000; ++i) pane.Add(i % 10 == 0 ? std::string() : line);
    for (int i = pane.Count() - 1; i >= 0; --i)
      if (pane.Line(i).empty()) pane.Delete(i);
    benchmark::DoNotOptimize(pane.Count());
  }
}
BENCHMARK(BM_PaneSigningPass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mozaikan
