#include "cli/companion.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#ifndef MOZAIKAN_COMPANION_DIR
#define MOZAIKAN_COMPANION_DIR "../libexec/mozaikan"
#endif

namespace mozaikan::cli {
namespace {

// The folder of this program's own file, with a final "/"; empty when the
// system does not tell it.
std::string OwnFolder() {
  std::string path(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0 || static_cast<size_t>(n) >= path.size()) return std::string();
  path.resize(static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

int RunCompanion(char** argv) {
  const std::string folder = OwnFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "mozaikan-cli: cannot find its own file to start %s\n", kCompanionName);
    return 1;
  }
  const std::string places[] = {folder + kCompanionName,
                                folder + MOZAIKAN_COMPANION_DIR "/" + kCompanionName};
  int error = ENOENT;
  for (const std::string& path : places) {
    execv(path.c_str(), argv);
    // Only a missing file sends the search on; anything else is reported.
    error = errno;
    if (error != ENOENT && error != ENOTDIR) {
      std::fprintf(stderr, "mozaikan-cli: cannot start %s: %s\n", path.c_str(),
                   std::strerror(error));
      return 1;
    }
  }
  std::fprintf(stderr, "mozaikan-cli: %s is missing (looked in %s and %s): %s\n", kCompanionName,
               folder.c_str(), (folder + MOZAIKAN_COMPANION_DIR).c_str(), std::strerror(error));
  return 1;
}

}  // namespace mozaikan::cli
