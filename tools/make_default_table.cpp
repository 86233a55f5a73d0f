// make_default_table: measures the default character set with the glyph
// meter and writes the default glyph table (see meter/default_table.h).
//
//   make_default_table [--font FONTFILE] OUTPUT
//
// Without --font the face is IPAGothic, found through fontconfig. The table
// goes to OUTPUT (a crash-safe replace); a summary goes to standard output.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/error.h"
#include "base/file_system.h"
#include "meter/default_table.h"
#include "meter/glyph_meter.h"

using namespace mozaikan;

int main(int argc, char** argv) {
  std::string fontFile;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
      fontFile = argv[++i];
    } else if (argv[i][0] == '-' || !output.empty()) {
      std::fprintf(stderr, "usage: make_default_table [--font FONTFILE] OUTPUT\n");
      return 2;
    } else {
      output = argv[i];
    }
  }
  if (output.empty()) {
    std::fprintf(stderr, "usage: make_default_table [--font FONTFILE] OUTPUT\n");
    return 2;
  }
  try {
    MeasuringFont font;
    if (fontFile.empty()) {
      font = FindMeasuringFont({kDefaultTableFamily});
    } else {
      font = MeasuringFont{kDefaultTableFamily, fontFile, 0};
    }
    const auto start = std::chrono::steady_clock::now();
    GlyphMeter meter;
    meter.SetUp(font, kDefaultTableDpi);
    DefaultTableReport report;
    const GlyphTable table = BuildDefaultTable(meter, &report);
    WriteFileAtomically(NameFromOs(output), TableFileText(table));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("font %s (%s), cell %d pixels\n", font.family.c_str(), font.file.c_str(),
                meter.CellSize());
    std::printf(
        "measured %d characters, %d denser than %d left out, %d of %d cells borrowed, %.2f s\n",
        report.measured, report.leftOut, kDefaultTableMaxRow, report.borrowedCells,
        (kDefaultTableMaxRow + 1) * kBiasClasses, seconds);
    return 0;
  } catch (const Error& e) {
    std::fprintf(stderr, "%s\n", e.Utf8().c_str());
    return 1;
  }
}
