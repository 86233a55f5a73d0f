// mozaikan-cli render: not built yet.
#include "cli/commands.h"

namespace mozaikan::cli {

const Command kRenderCommand = {
    "render", "mozaikan-cli render ...",
    [](const ParsedArgs&) -> int { throw UsageError("render is not available yet"); }, {}, {}};

}  // namespace mozaikan::cli
