// What mozaikan-cli says about itself, all from the option table: the usage
// line of a command, its help (a line for each option) and the program's.
// The help is in the user's language; the usage lines, the options and the
// names of their values are the same in every language.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace mozaikan::cli {

// "mozaikan-cli convert PICTURE... [OPTION]..."
std::string UsageLine(std::string_view command);
// "mozaikan-cli COMMAND [ARGUMENT]... [OPTION]..."
std::string ProgramUsageLine();

// The command's usage line, what it does, and a line for each of its options.
void PrintCommandHelp(std::string_view command, std::FILE* out);
// The commands with a line each, and the program's own options.
void PrintProgramHelp(std::FILE* out);
// "mozaikan-cli VERSION"
void PrintVersion(std::FILE* out);

}  // namespace mozaikan::cli
