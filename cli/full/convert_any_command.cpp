// mozaikan-cli convert as the full program runs it: every picture through the
// backend that reads every format.
#include "cli/convert_command.h"
#include "cli/full/any_picture_backend.h"
#include "cli/full/commands.h"

namespace mozaikan::cli {

int RunConvertAnyPicture(const ParsedArgs& args) { return RunConvert(args, AnyPictureBackend()); }

}  // namespace mozaikan::cli
