// mozaikan-cli convert: not built yet.
#include "cli/commands.h"

namespace mozaikan::cli {

const Command kConvertCommand = {
    "convert", "mozaikan-cli convert ...",
    [](const ParsedArgs&) -> int { throw UsageError("convert is not available yet"); }, {}, {}};

}  // namespace mozaikan::cli
