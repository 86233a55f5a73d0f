// mozaikan-cli convert, which both programs of the command line run.
#pragma once

#include "cli/arguments.h"

namespace mozaikan::cli {

class PictureBackend;

// Converts as the arguments say, every picture through the backend.
int RunConvert(const ParsedArgs& args, const PictureBackend& backend);

}  // namespace mozaikan::cli
