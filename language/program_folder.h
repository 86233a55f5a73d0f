// The folder of the running program's own file.
#pragma once

#include <string>

namespace mozaikan {

// The folder of this program's file (/proc/self/exe), with a final "/";
// empty when the system does not tell it.
std::string ProgramFolder();

}  // namespace mozaikan
