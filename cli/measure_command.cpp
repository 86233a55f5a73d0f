// mozaikan-cli measure: not built yet.
#include "cli/commands.h"

namespace mozaikan::cli {

const Command kMeasureCommand = {
    "measure", "mozaikan-cli measure ...",
    [](const ParsedArgs&) -> int { throw UsageError("measure is not available yet"); }, {}, {}};

}  // namespace mozaikan::cli
