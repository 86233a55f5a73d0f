// The glyph meter: one GlyphBias, the half-width builder, the default table.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/error.h"
#include "meter/default_table.h"
#include "meter/glyph_meter.h"
#include "meter/measuring_font.h"
#include "meter/table_builder.h"
#include "table/glyph_table.h"

namespace mozaikan {
namespace {

bool SetUpOrSkip(GlyphMeter& meter, benchmark::State& state) {
  try {
    meter.SetUp(96);
    return true;
  } catch (const Error& e) {
    state.SkipWithError(e.what());
    return false;
  }
}

// GlyphBias of full-width units, each drawn from glyphs already rendered.
void BM_GlyphBias(benchmark::State& state) {
  GlyphMeter meter;
  if (!SetUpOrSkip(meter, state)) return;
  std::vector<Bytes> units;
  for (const char* c : {"問", "漢", "字", "鬱", "あ", "ア", "■", "　", "ｱｲ", "ab"})
    units.push_back(Cp932FromUtf8(c));
  for (const Bytes& u : units) meter.GlyphBias(u, 50);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(meter.GlyphBias(units[i], 50));
    i = (i + 1) % units.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GlyphBias)->Unit(benchmark::kMicrosecond);

// GlyphBias of a character measured for the first time (a fresh meter each
// time, whose set-up is not timed).
void BM_GlyphBiasFirstTime(benchmark::State& state) {
  const Bytes unit = Cp932FromUtf8("鬱");
  for (auto _ : state) {
    state.PauseTiming();
    GlyphMeter meter;
    const bool ok = SetUpOrSkip(meter, state);
    state.ResumeTiming();
    if (!ok) return;
    benchmark::DoNotOptimize(meter.GlyphBias(unit, 50));
  }
}
BENCHMARK(BM_GlyphBiasFirstTime)->Unit(benchmark::kMicrosecond);

// The half-width builder over letters, digits and signs: 6,724 pairs filed
// and the table written, on a freshly set-up meter.
void BM_HalfWidthBuilder(benchmark::State& state) {
  const std::string out = "/tmp/mozaikan-bench-" + std::to_string(::getpid()) + ".dll";
  for (auto _ : state) {
    state.PauseTiming();
    GlyphMeter meter;
    const bool ok = SetUpOrSkip(meter, state);
    TextPane pane;
    GlyphTable table;
    table.MaxRow = 50;
    state.ResumeTiming();
    if (!ok) return;
    TableBuilder builder(pane, table, meter);
    builder.FileHalfWidthPairs(2);
    builder.SaveAs(out);
  }
  std::remove(out.c_str());
  state.SetItemsProcessed(state.iterations() * 82 * 82);
}
BENCHMARK(BM_HalfWidthBuilder)->Unit(benchmark::kMillisecond);

// The default table over its whole character set, set-up included.
void BM_DefaultTable(benchmark::State& state) {
  for (auto _ : state) {
    GlyphMeter meter;
    const auto font = FindFontFamily(kDefaultTableFamily);
    if (!font) {
      state.SkipWithError("IPAGothic is not installed");
      return;
    }
    meter.SetUp(*font, kDefaultTableDpi);
    benchmark::DoNotOptimize(BuildDefaultTable(meter).Candidates[0][0]);
  }
}
BENCHMARK(BM_DefaultTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mozaikan
