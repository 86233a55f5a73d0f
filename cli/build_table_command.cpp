// mozaikan-cli build-table: not built yet.
#include "cli/commands.h"

namespace mozaikan::cli {

const Command kBuildTableCommand = {
    "build-table", "mozaikan-cli build-table ...",
    [](const ParsedArgs&) -> int { throw UsageError("build-table is not available yet"); }, {}, {}};

}  // namespace mozaikan::cli
