// Art in colour beside plain art, on the 4000 x 3000 colour JPEG of
// convert_bench.cpp converted as the command line does (row by row as it is
// decoded): 80 columns for a terminal as plain UTF-8 text and as ANSI text in
// full and 256 colours; 500 columns as ANSI and as an HTML page, whose sizes
// are counted beside the time.
#include <benchmark/benchmark.h>

#include <string>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/file_system.h"
#include "convert/conversion.h"
#include "output/ansi_art.h"
#include "output/html_art.h"
#include "picture/jpeg_file_rows.h"
#include "table/glyph_random.h"
#include "table/glyph_table.h"

namespace mozaikan {

// The picture and the table of convert_bench.cpp.
namespace bench {
const Bytes& PictureName();
const GlyphTable& Table();
}  // namespace bench

namespace {

// The art of the picture at that many columns, with its colours when asked,
// decoded on this thread or (as the command line does) ahead on another.
TextPane Convert(int32_t columns, CellColours* colours, bool decodeAhead = true) {
  GlyphRandom random(1);
  TextPane pane;
  ArtRequest request;
  request.table = &bench::Table();
  request.columns = columns;
  request.colours = colours != nullptr;
  JpegFileRows rows(bench::PictureName(), decodeAhead);
  CellColours made = ConvertPixels(rows, request, random, pane);
  if (colours) *colours = std::move(made);
  return pane;
}

// Converting and writing the art for a terminal: 0 plain UTF-8, 1 full
// colour, 2 the 256 colours; decoded on this thread (0), so that the CPU
// time is all the work, or ahead on another (1), as the command line does.
void BM_TerminalArt80Columns(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const bool decodeAhead = state.range(1) != 0;
  size_t bytes = 0;
  for (auto _ : state) {
    CellColours colours;
    const TextPane pane = Convert(80, kind == 0 ? nullptr : &colours, decodeAhead);
    const std::string out =
        kind == 0 ? Utf8FromCp932(pane.Text())
                  : AnsiArt(pane.Text(), &colours,
                            kind == 1 ? ColourDepth::Full : ColourDepth::Palette256, true);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TerminalArt80Columns)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

// Writing 500 columns (375 lines) of art in full colour: 0 as ANSI text, 1 as
// an HTML page. The sizes of both are counted with each.
void BM_Write500Columns(benchmark::State& state) {
  static CellColours colours;
  static const TextPane pane = Convert(500, &colours);
  const Bytes text = pane.Text();
  const std::string ansi = AnsiArt(text, &colours, ColourDepth::Full, true);
  const std::string html = HtmlArt(text, &colours, ColourDepth::Full, Background::Light, 16, "");
  for (auto _ : state) {
    const std::string out = state.range(0) == 0 ? AnsiArt(text, &colours, ColourDepth::Full, true)
                                                : HtmlArt(text, &colours, ColourDepth::Full,
                                                          Background::Light, 16, "art");
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["ansi_bytes"] = static_cast<double>(ansi.size());
  state.counters["html_bytes"] = static_cast<double>(html.size());
  state.counters["html_per_ansi"] = static_cast<double>(html.size()) / ansi.size();
}
BENCHMARK(BM_Write500Columns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

// The whole of an HTML page of 500 columns: converting with colours, then
// writing the page.
void BM_HtmlPage500Columns(benchmark::State& state) {
  for (auto _ : state) {
    CellColours colours;
    const TextPane pane = Convert(500, &colours);
    const std::string html =
        HtmlArt(pane.Text(), &colours, ColourDepth::Full, Background::Light, 16, "art");
    benchmark::DoNotOptimize(html.data());
  }
}
BENCHMARK(BM_HtmlPage500Columns)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace mozaikan
