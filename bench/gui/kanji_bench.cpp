// The classification and builder pages in the window (offscreen): one
// measured lookup as a new text of Edit1 runs it, and the half-width build
// of letters, digits and signs (6,724 pairs measured, 51 rows written) as its
// button runs it, busy cursor and file included.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>

#include "app/gui/main_window.h"
#include "base/cp932.h"
#include "widgets/byte_edit.h"
#include "widgets/message_boxes.h"

namespace mozaikan {
namespace {

// A working folder with a table of 101 rows, row r of density r, as the
// current directory while it lives.
class TableFolder {
 public:
  TableFolder() {
    std::ofstream table(dir_.filePath("MSG.dll").toStdString(), std::ios::binary);
    for (int r = 0; r <= 100; ++r) table << r << ",,,,,,,,,\r\n";
    table.close();
    old_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    MessageBoxes::SetHandler(
        [](MessageBoxes::Kind, const QString&, const QString&) { return true; });
  }
  ~TableFolder() {
    MessageBoxes::SetHandler(nullptr);
    QDir::setCurrent(old_);
  }

 private:
  QTemporaryDir dir_;
  QString old_;
};

void BM_KanjiLookup(benchmark::State& state) {
  TableFolder folder;
  TForm1 form;
  auto* edit1 = form.findChild<ByteEdit*>(QStringLiteral("Edit1"));
  const QString units[2] = {QStringLiteral("問"), QStringLiteral("漢")};
  int i = 0;
  for (auto _ : state) edit1->setText(units[i++ & 1]);
}
BENCHMARK(BM_KanjiLookup)->Unit(benchmark::kMicrosecond);

void BM_HalfWidthBuildInWindow(benchmark::State& state) {
  TableFolder folder;
  TForm1 form;
  auto* button = form.findChild<QPushButton*>(QStringLiteral("Button3"));
  for (auto _ : state) button->click();
  state.counters["pairs"] = 82 * 82;
}
BENCHMARK(BM_HalfWidthBuildInWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace mozaikan
