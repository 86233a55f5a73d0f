// Helpers of the character-art output tests: a GUI application for fonts,
// panes of a given shape, ink on rasters and running the command line.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <cstdlib>
#include <string>

#include "art/text_pane.h"
#include "test_support.h"

namespace mozaikan::test {

// Fonts and printers need a GUI application; one is made for the process.
inline void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "core_tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

// A pane of rows lines, each of cols copies of the unit.
inline TextPane PaneOf(int cols, int rows, const Bytes& unit) {
  TextPane pane;
  Bytes line;
  for (int c = 0; c < cols; ++c) line += unit;
  for (int r = 0; r < rows; ++r) pane.Add(line);
  return pane;
}

// The bounding box of the pixels that are not white (empty when none).
inline QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
  return box;
}

using CliResult = CliRun;

inline CliResult RunCli(const ScratchDir& dir, const std::string& args,
                        const std::string& input = "", const std::string& env = "") {
  return RunCli(dir.Path(), args, input, env);
}

// The last line of a text, without its line break.
inline std::string LastLine(std::string text) { return CliRun{0, "", std::move(text)}.Message(); }

}  // namespace mozaikan::test
