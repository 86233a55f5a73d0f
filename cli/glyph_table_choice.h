// Which glyph table a command of mozaikan-cli loads.
#pragma once

#include <string>

#include "cli/arguments.h"

namespace mozaikan::cli {

// The folder of the installed data ("../share/mozaikan"), relative to the
// folder of the program's own file. Each program of the command line defines
// it, as each lives in its own folder of an installation.
extern const char kDataFolderFromProgram[];

// The table's name as the system has it: --table FILE; else "MSG.dll" when the
// current folder holds it; else the installed default table, the first
// "mozaikan/MSG.dll" of the data folders ($XDG_DATA_HOME, by default
// ~/.local/share, then each of $XDG_DATA_DIRS, by default
// /usr/local/share:/usr/share), else the one beside the program's own
// installation; "MSG.dll" when there is none, so that loading it fails with
// that name. With --verbose, says on standard error which table it is.
std::string ChooseGlyphTable(const ParsedArgs& args);

}  // namespace mozaikan::cli
