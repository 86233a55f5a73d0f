// Printing big art onto a PDF printer, as the window prints it: the art of a
// 1920 x 1080 picture at block 4 (270 lines of 480 units), timed in its
// phases: the layout's walk, the page drawn, and the job handed over to the
// print service (the printer's end of the job, of unknown length).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <vector>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/progress.h"
#include "output/printing/art_printer.h"

namespace mozaikan {
namespace {

TextPane BigArt() {
  const Bytes units = Cp932FromUtf8("　・一二三四五六七八九■木林森");
  TextPane pane;
  for (int y = 0; y < 270; ++y) {
    Bytes line;
    for (int x = 0; x < 480; ++x)
      line.append(units, 2 * static_cast<size_t>((x * 7 + y * 3) % 15), 2);
    pane.Add(std::move(line));
  }
  return pane;
}

void BM_PrintPhases(benchmark::State& state) {
  const TextPane pane = BigArt();
  QTemporaryDir dir;
  std::vector<double> phases(3, 0.0);
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("art.pdf"));
    Progress progress;
    QElapsedTimer clock;
    clock.start();
    // A phase begins where the count starts again from 0.
    size_t phase = 0;
    int64_t last = -1;
    progress.SetPump(
        [&] {
          if (progress.Done() < last && phase + 1 < phases.size()) {
            phases[phase++] += static_cast<double>(clock.nsecsElapsed()) / 1e6;
            clock.restart();
          }
          last = progress.Done();
        },
        std::chrono::nanoseconds(0));
    PrintCharacterArt(printer, pane, "art", &progress);
    phases[phase] += static_cast<double>(clock.nsecsElapsed()) / 1e6;
  }
  const char* names[] = {"layout_ms", "page_ms", "handover_ms"};
  for (size_t i = 0; i < phases.size(); ++i)
    state.counters[names[i]] = benchmark::Counter(phases[i], benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PrintPhases)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace mozaikan
