// Which glyph table a command of mozaikan-cli loads.
#pragma once

#include <string>

#include "cli/arguments.h"

namespace mozaikan {
class TextPane;
struct GlyphTable;
}  // namespace mozaikan

namespace mozaikan::cli {

// Tells where the installed data is: dataFromProgram ("../share/mozaikan"),
// relative to the folder of the program's own file. Each program of the
// command line tells it at start-up, as each lives in its own folder of an
// installation; before that no table is looked for beside the program.
void FindInstalledData(const char* dataFromProgram);

// The table's name as the system has it: --table FILE; else "MSG.dll" when the
// current folder holds it; else the installed default table, the first
// "mozaikan/MSG.dll" of the data folders ($XDG_DATA_HOME, by default
// ~/.local/share, then each of $XDG_DATA_DIRS, by default
// /usr/local/share:/usr/share), else the one beside the program's own
// installation; "MSG.dll" when there is none, so that loading it fails with
// that name. With --verbose, says on standard error which table it is.
std::string ChooseGlyphTable(const ParsedArgs& args);

// Loads the table of that name (ChooseGlyphTable's) as start-up does. A
// failure names the table and the reason ("--table FILE: グリフ表ではありません
// （…）"); a table found nowhere says where it was looked for and that --table
// names one.
void LoadChosenTable(const ParsedArgs& args, const std::string& name, TextPane& pane,
                     GlyphTable& table);

}  // namespace mozaikan::cli
