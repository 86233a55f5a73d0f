// mozaikan-cli convert, which both programs of the command line run.
#pragma once

#include "cli/arguments.h"

namespace mozaikan::cli {

class PictureBackend;

// Converts as the arguments say, every picture through the backend.
int RunConvert(const ParsedArgs& args, const PictureBackend& backend);

// Converts through the backend for JPEG pictures only: convert as the program
// the user starts runs it, without the toolkit.
int RunConvertOfJpegPictures(const ParsedArgs& args);

}  // namespace mozaikan::cli
