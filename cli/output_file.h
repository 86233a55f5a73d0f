// Where a command of mozaikan-cli writes: "-" is standard output for every
// command; any other name is a file written through the crash-safe writer,
// whose extension must not name another format than the one written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mozaikan::cli {

// The format an output name's last extension names ("text", "jpeg", "png",
// "bmp", "html", ...; any case), or "" when it names none the program knows.
std::string FormatOfName(const std::string& name);

// Raises a usage error when the name of the option's value names a format
// other than written ("text", "jpeg", "png"). "-" names none.
void RequireFormatOfName(const std::string& option, const std::string& name,
                         std::string_view written);

// Writes the parts to standard output for "-", else to the named file (the
// system's name, as given on the command line) so that it is wholly replaced
// or left as it was. Raises the write error when standard output fails.
void WriteOutput(const std::string& name, const std::vector<std::string_view>& parts);
void WriteOutput(const std::string& name, std::string_view data);

}  // namespace mozaikan::cli
