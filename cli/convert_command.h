// mozaikan-cli convert, which both programs of the command line run.
#pragma once

#include "cli/arguments.h"

namespace mozaikan::cli {

int RunConvert(const ParsedArgs& args);

}  // namespace mozaikan::cli
