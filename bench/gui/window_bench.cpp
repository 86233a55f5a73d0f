// The text pane's view with a 4 MB character art: the art of a 1920 x 1080
// picture converted per pixel (1080 lines of 1920 full-width units). Shown
// in Memo1, it must not hold the window up for more than a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextCursor>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "widgets/memo_view.h"

namespace mozaikan {
namespace {

void FillArt(TextPane& pane, int lines, int units) {
  const Bytes palette = Cp932FromUtf8("　・一二三四五六七八九■");
  pane.Clear();
  for (int y = 0; y < lines; ++y) {
    Bytes line;
    line.reserve(2 * static_cast<size_t>(units));
    for (int x = 0; x < units; ++x)
      line.append(palette, 2 * static_cast<size_t>((x * 7 + y * 3) % 12), 2);
    pane.Add(std::move(line));
  }
}

// Showing the art, from the pane's bytes to the painted box.
void BM_ShowFourMegabyteArt(benchmark::State& state) {
  TextPane pane;
  MemoView memo(pane);
  memo.resize(425, 381);
  memo.show();
  for (auto _ : state) {
    state.PauseTiming();
    FillArt(pane, 1080, 1920);
    state.ResumeTiming();
    memo.Redraw();
    memo.repaint();
    QCoreApplication::processEvents();
  }
  state.counters["bytes"] = static_cast<double>(pane.Size());
}
BENCHMARK(BM_ShowFourMegabyteArt)->Unit(benchmark::kMillisecond)->Iterations(3);

// One typed character at the end of the art, handed back to the pane.
void BM_FlushAnEditOfFourMegabyteArt(benchmark::State& state) {
  TextPane pane;
  MemoView memo(pane);
  memo.show();
  FillArt(pane, 1080, 1920);
  memo.Redraw();
  for (auto _ : state) {
    memo.moveCursor(QTextCursor::End);
    memo.insertPlainText(QStringLiteral("x"));
    memo.Flush();
  }
}
BENCHMARK(BM_FlushAnEditOfFourMegabyteArt)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace mozaikan

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
