// The commands of mozaikan-cli; each lives in its own file.
#pragma once

#include "cli/cli_support.h"
#include "cli/gui_application.h"

namespace mozaikan::cli {

extern const Command kConvertCommand;
extern const Command kRenderCommand;
extern const Command kMeasureCommand;
extern const Command kBuildTableCommand;
extern const Command kPrintCommand;
extern const Command kScoreCommand;

}  // namespace mozaikan::cli
