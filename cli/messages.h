// Standard error as the program's own messages reach it. The libraries that
// read pictures for the toolkit (libpng, libtiff) print their complaints
// straight onto standard error, before the program's own message about the
// same file; once they are quieted, what they print goes nowhere while the
// program's messages still reach the real standard error.
#pragma once

#include <cstdio>

namespace mozaikan::cli {

// Where the program writes its messages: the real standard error.
std::FILE* Messages();

// Sends what anything else writes on standard error to nowhere, from now on
// and for the whole process. A build with sanitizers still shows their reports.
void QuietLibraries();

}  // namespace mozaikan::cli
