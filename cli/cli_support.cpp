/*
 * Parses a command's arguments against its sets of value options and switches, and turns argument
 * text into names and integers, throwing UsageError on bad input. Parse walks the arguments once:
 * help is seen anywhere, a repeated value option keeps its last value, and a repeated switch is
 * kept once.
 */
#include "cli/cli_support.h"

#include <cerrno>
#include <cstdlib>

#include "base/file_system.h"

namespace mozaikan::cli {

ParsedArgs Parse(const std::vector<std::string>& args, const std::set<std::string>& valueFlags,
                 const std::set<std::string>& switchFlags) {
  ParsedArgs parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      parsed.help = true;
    } else if (valueFlags.count(a)) {
      // A value option as the last argument has no value to take.
      if (i + 1 >= args.size()) throw UsageError("missing value for " + a);
      // The next argument is taken even when it starts with "-", so "--output -" works.
      parsed.values[a] = args[++i];
    } else if (switchFlags.count(a)) {
      parsed.switches.insert(a);
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      throw UsageError("unknown option " + a);
    } else {
      parsed.positional.push_back(a);
    }
  }
  return parsed;
}

Bytes FromArg(const std::string& arg) { return NameFromOs(arg); }

unsigned long long UnsignedArg(const std::string& flag, const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  // strtoull would accept a leading "-" and wrap it, so that is refused first; "12x" fails on *end
  // and a value past the range sets errno to ERANGE.
  if (text.empty() || text[0] == '-' || *end != '\0' || errno != 0)
    throw UsageError(flag + " takes an unsigned integer");
  return v;
}

long long IntegerArg(const std::string& flag, const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // An empty text is refused outright because strtoll returns 0 for it with nothing read.
  if (text.empty() || *end != '\0' || errno != 0) throw UsageError(flag + " takes an integer");
  return v;
}

}  // namespace mozaikan::cli
