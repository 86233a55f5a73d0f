// How mozaikan-cli convert makes and writes its art, from its options and,
// when the art goes to a terminal, from the terminal: the block or the width,
// the ground, the colours, the format and the encoding.
#pragma once

#include "cli/arguments.h"
#include "cli/convert_job.h"

namespace mozaikan::cli {

// The settings the options give, checked before anything is read or written:
// - the format: --format, else the one the --output name's extension names
//   (html, svg, png, jpeg), else text; an --output name of another format is
//   a usage error;
// - --block N or --width COLS (not both; COLS terminal columns, two a
//   full-width unit); to a terminal with neither, the terminal's width (80 of
//   its columns when it does not say);
// - --background light|dark|auto; to a terminal auto, else light;
// - --colour none|256|full; text to a terminal as the terminal takes, other
//   text none (full with --fill cell), the other formats full;
// - --fill ink|cell: cell (not with --colour none) gives every cell its own
//   ground, its unit and two colours chosen together;
// - --encoding for text: to a terminal the locale's (CP932 under a Shift_JIS
//   locale, else UTF-8), to a pipe UTF-8 under a UTF-8 locale, else CP932;
//   files CP932;
// - UTF-8 text takes only units of exact width unless --ambiguous wide;
// - --cell PIXELS (1 to 1024, default 16) for the formats other than text;
// - --seed, and the method's --tone and --effort.
// "To a terminal" is --output - with standard output a terminal.
ConvertSettings SettingsOf(const ParsedArgs& args);

// The extension of the files a format is written to: txt, html, svg, png, jpg.
const char* ExtensionOf(const std::string& format);

}  // namespace mozaikan::cli
