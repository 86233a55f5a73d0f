// What every command of mozaikan-cli shares: parsing its arguments, turning
// them into the program's CP932 names, and reporting failures.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace mozaikan::cli {

// A usage error: unknown command or flag, missing argument. Exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ParsedArgs {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;  // "--flag" -> value
  std::set<std::string> switches;             // "--flag" given without value
  bool help = false;

  bool Has(const std::string& flag) const { return values.count(flag) || switches.count(flag); }
  std::string Value(const std::string& flag, const std::string& fallback) const {
    const auto it = values.find(flag);
    return it == values.end() ? fallback : it->second;
  }
};

// Flags in valueFlags take the next argument as their value; flags in
// switchFlags take none. Anything else starting with "--" is a usage error
// ("-" alone is a value).
ParsedArgs Parse(const std::vector<std::string>& args, const std::set<std::string>& valueFlags,
                 const std::set<std::string>& switchFlags);

// A file name or text from the command line (UTF-8) as the program's CP932 bytes.
Bytes FromArg(const std::string& arg);
// An unsigned integer argument, or a usage error naming the flag.
unsigned long long UnsignedArg(const std::string& flag, const std::string& text);
long long IntegerArg(const std::string& flag, const std::string& text);

// The usage line of a command, printed by --help and with usage errors.
struct Command {
  const char* name;
  const char* usage;
  int (*run)(const ParsedArgs&);
  std::set<std::string> valueFlags;
  std::set<std::string> switchFlags;
};

}  // namespace mozaikan::cli
