// mozaikan-cli print: not built yet.
#include "cli/commands.h"

namespace mozaikan::cli {

const Command kPrintCommand = {
    "print", "mozaikan-cli print ...",
    [](const ParsedArgs&) -> int { throw UsageError("print is not available yet"); }, {}, {}};

}  // namespace mozaikan::cli
