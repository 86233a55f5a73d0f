// Any arguments of any command of mozaikan-cli parse, or are a usage error.
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/option_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto& commands = mozaikan::cli::Commands();
  const std::string command = commands[data[0] % commands.size()].name;
  // The rest: arguments separated by NUL bytes, as the system hands them over.
  std::vector<std::string> args(1);
  for (size_t i = 1; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back().push_back(static_cast<char>(data[i]));
  }
  try {
    const mozaikan::cli::ParsedArgs parsed = mozaikan::cli::Parse(command, args);
    for (const auto& [name, value] : parsed.values)
      if (!mozaikan::cli::FindOption(command, name)) std::abort();
  } catch (const mozaikan::cli::UsageError&) {
  }
  return 0;
}
