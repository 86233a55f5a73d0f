#include "cli/run_command.h"

#include <cstdio>

#include "base/error.h"

namespace mozaikan::cli {

int RunCommand(const Command& c, int argc, char** argv) {
  try {
    const ParsedArgs args =
        Parse(std::vector<std::string>(argv + 2, argv + argc), c.valueFlags, c.switchFlags);
    if (args.help) {
      std::printf("usage: %s\n", c.usage);
      return 0;
    }
    return c.run(args);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "mozaikan-cli %s: %s\nusage: %s\n", c.name, e.what(), c.usage);
    return 2;
  } catch (const Error& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", e.Utf8().c_str());
    return 1;
  }
}

}  // namespace mozaikan::cli
