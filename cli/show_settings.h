// How mozaikan-cli show makes and plays its art: the art of convert's options
// (to standard output, whose terminal decides what convert's terminal
// decides), fitted to the terminal or to the size asked, and how long
// animations play.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/arguments.h"
#include "cli/convert_job.h"

namespace mozaikan::cli {

struct ShowSettings {
  // The art: by shape unless --method tone; in colour two colours a cell
  // unless --fill ink; only units of exact width unless --ambiguous wide;
  // columns and lines are the bounds of the fit.
  ConvertSettings art;
  bool terminal = false;  // standard output is a terminal: animations play
  bool label = false;     // each picture's name above its art
  int plays = -1;         // times each animation plays: 0 for ever, -1 as its file says
  double seconds = 0;     // above 0: no animation plays longer
};

// The largest art --size COLSxROWS allows: COLS terminal columns (two a
// full-width unit, at least 2) by ROWS lines (at least 1), each at most
// 1000000. Anything else is a usage error.
struct ArtBounds {
  int32_t units = 0;
  int32_t lines = 0;
};
ArtBounds ParseSize(std::string_view text);

// The settings, checked before anything is read:
// - the fit: --size COLSxROWS, or --width COLS and --height ROWS, either
//   alone leaving the other side to the terminal's width (--height) or free
//   (--width); without them the terminal's width and height less a line for
//   the prompt after the art (and one for the name with --label); not to a
//   terminal 80 columns (COLUMNS when set) and no bound on the lines;
// - --loop N (0 to 1000000; 0 for ever), --duration S (seconds above 0).
ShowSettings ShowSettingsOf(const ParsedArgs& args, size_t pictures);

}  // namespace mozaikan::cli
