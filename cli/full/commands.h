// The commands that only the full program of the command line runs; each
// lives in its own file. convert is shared with the program the user starts;
// this one runs it for every picture.
#pragma once

#include "cli/arguments.h"

namespace mozaikan::cli {

int RunConvertAnyPicture(const ParsedArgs& args);
int RunRender(const ParsedArgs& args);
int RunMeasure(const ParsedArgs& args);
int RunBuildTable(const ParsedArgs& args);
int RunPrint(const ParsedArgs& args);
int RunScore(const ParsedArgs& args);
int RunShow(const ParsedArgs& args);

}  // namespace mozaikan::cli
