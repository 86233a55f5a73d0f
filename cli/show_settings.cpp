/*
 * Turns show's arguments into ShowSettings. The art starts from convert's settings, with output
 * forced to standard output and --width hidden. Show then overrides it: one cell fill in colour
 * unless --fill is given, exact width unless --ambiguous is other than narrow, block size 1, the
 * whole picture, and columns and lines from the fit. The fit comes from --size, from --width and
 * --height, or from the terminal's size. Each out-of-range value of --size, --width, --height,
 * --loop or --duration is a usage error.
 */
#include "cli/show_settings.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "cli/convert_settings.h"
#include "terminal/terminal_output.h"

namespace mozaikan::cli {
namespace {

// Columns a line when standard output is no terminal and COLUMNS is not set.
constexpr int kPipeColumns = 80;
// The upper bound for every side and for --loop, matching the 1000000 in the messages.
constexpr long long kMostSide = 1000000;

// A decimal number of one to seven digits, or -1.
long long SideOf(std::string_view digits) {
  // Seven digits at most keeps the number far inside long long, so stoll cannot throw. An empty
  // side, a sign or any other character gives -1, which ParseSize rejects; for example "12a" gives
  // -1.
  if (digits.empty() || digits.size() > 7 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return -1;
  return std::stoll(std::string(digits));
}

// The value is kept within least to kMostSide, so the int32 cast is exact. --width passes least 2,
// so halving it leaves at least one full-width unit.
int32_t Side(const ParsedArgs& args, const char* option, long long least) {
  const long long n = IntegerArg(option, args.Value(option, ""));
  if (n < least || n > kMostSide)
    throw UsageError(std::string(option) + " には " + std::to_string(least) +
                     " から 1000000 までの数を指定してください");
  return static_cast<int32_t>(n);
}

// Columns are halved into full-width units: --width 81 gives 40 units, and an 80-column pipe gives
// 40. The lines stay 0 unless --height is given, or the output is a terminal and --width is
// absent. In that case they are the terminal height less one line for the prompt and one for
// --label, never below 1; for example, 24 lines with --label gives 22.
ArtBounds Fit(const ParsedArgs& args, bool terminal, bool label) {
  if (args.Has("--size") && (args.Has("--width") || args.Has("--height")))
    throw UsageError("--size と --width、--height は一緒には使えません");
  if (args.Has("--size")) return ParseSize(args.Value("--size", ""));
  // The width is read even when --width is given. A value of 0 or less falls back to kPipeColumns.
  const int columns = TerminalColumns(STDOUT_FILENO);
  ArtBounds bounds;
  bounds.units = (args.Has("--width") ? Side(args, "--width", 2)
                  : columns > 0       ? columns
                                      : kPipeColumns) /
                 2;
  if (args.Has("--height")) {
    bounds.lines = Side(args, "--height", 1);
  } else if (terminal && !args.Has("--width")) {
    // The art, its name and the prompt after it on one screen.
    const int lines = TerminalLines(STDOUT_FILENO);
    if (lines > 0) bounds.lines = std::max(1, lines - 1 - (label ? 1 : 0));
  }
  return bounds;
}

// Without --loop the result is -1, so each file's own count applies. 0 means play for ever.
int Plays(const ParsedArgs& args) {
  if (!args.Has("--loop")) return -1;
  const long long n = IntegerArg("--loop", args.Value("--loop", ""));
  if (n < 0 || n > kMostSide)
    throw UsageError("--loop には 0 から 1000000 までの数を指定してください");
  return static_cast<int>(n);
}

// Without --duration the result is 0. Otherwise strtod must consume the whole text and give a
// finite value in (0, 1e9], so "2.5s", "inf" and "0" are usage errors.
double Seconds(const ParsedArgs& args) {
  if (!args.Has("--duration")) return 0;
  const std::string text = args.Value("--duration", "");
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0 || seconds > 1e9)
    throw UsageError("--duration には 0 より大きい秒数を指定してください（例 2.5）");
  return seconds;
}

}  // namespace

// The text is split at the first x or X. "80x40" gives 40 units by 40 lines, and "81x40" also
// gives 40 units. No separator, or a bad side, gives -1 and a usage error.
ArtBounds ParseSize(std::string_view text) {
  const size_t x = text.find_first_of("xX");
  const long long columns = x == std::string_view::npos ? -1 : SideOf(text.substr(0, x));
  const long long lines = x == std::string_view::npos ? -1 : SideOf(text.substr(x + 1));
  if (columns < 2 || lines < 1 || columns > kMostSide || lines > kMostSide)
    throw UsageError(
        "--size には 列数x行数（例 80x40、列は 2 から、行は 1 から 1000000 まで）を指定"
        "してください");
  return {static_cast<int32_t>(columns / 2), static_cast<int32_t>(lines)};
}

ShowSettings ShowSettingsOf(const ParsedArgs& args, size_t pictures) {
  // The art goes to standard output as convert's does with --output -; the
  // fit is show's own.
  ParsedArgs asConvert = args;
  // Through this copy SettingsOf targets standard output and never sees --width, which here is
  // show's own column count.
  asConvert.values["--output"] = "-";
  asConvert.values.erase("--width");
  ShowSettings s;
  s.art = SettingsOf(asConvert);
  // In colour, two colours a cell unless --fill says otherwise.
  if (!args.Has("--fill") && s.art.colour != ColourDepth::None) s.art.art.fill = Fill::Cell;
  s.art.exactWidth = args.Value("--ambiguous", "narrow") == "narrow";
  s.terminal = IsTerminal(STDOUT_FILENO);
  s.label = args.Has("--label");
  const ArtBounds bounds = Fit(args, s.terminal, s.label);
  // The fit's columns and lines bound the art; block size 1 is only the starting value.
  s.art.art.blockSize = 1;
  s.art.art.columns = bounds.units;
  s.art.art.lines = bounds.lines;
  s.art.art.wholePicture = true;
  s.plays = Plays(args);
  // Several pictures without --loop play each animation once, so the show moves on to the next
  // picture.
  if (s.plays < 0 && pictures > 1) s.plays = 1;
  s.seconds = Seconds(args);
  return s;
}

}  // namespace mozaikan::cli
