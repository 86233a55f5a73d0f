// The arguments of a command of mozaikan-cli: parsed by the option table,
// turned into the program's CP932 names, and checked.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace mozaikan::cli {

// A usage error: unknown command or option, missing or wrong argument. Its
// text is the program's Japanese (UTF-8). Exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ParsedArgs {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;  // "--output" -> value, by the long form
  std::set<std::string> switches;             // "--verbose" given
  bool help = false;

  bool Has(const std::string& option) const {
    return values.count(option) || switches.count(option);
  }
  std::string Value(const std::string& option, const std::string& fallback) const {
    const auto it = values.find(option);
    return it == values.end() ? fallback : it->second;
  }
};

// Parses the arguments of a command by its rows of the option table:
// "--name VALUE", "--name=VALUE", "-x VALUE", "-xVALUE" and switches; an
// allowed value in any case ("UTF-8", "utf8"), kept as the table writes it;
// "-" alone and everything after "--" are positional. The last of a repeated
// option counts. Anything else starting with "-" is a usage error.
ParsedArgs Parse(std::string_view command, const std::vector<std::string>& args);

// A file name from the command line as the program's name: exactly the file
// the system has by that name, whatever characters it holds.
Bytes FromArg(const std::string& arg);
// A text from the command line (UTF-8) as CP932; a character CP932 cannot hold
// raises "「%s」は CP932 で表せない文字を含みます".
Bytes TextFromArg(const std::string& arg);
// Integer arguments, or a usage error naming the option.
unsigned long long UnsignedArg(const std::string& option, const std::string& text);
long long IntegerArg(const std::string& option, const std::string& text);

}  // namespace mozaikan::cli
