/*
 * Finds the running program's folder from the /proc/self/exe link.
 */
#include "language/program_folder.h"

#include <unistd.h>

namespace mozaikan {

std::string ProgramFolder() {
  std::string path(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  // A result that fills the buffer may be cut short, so it counts as unknown.
  if (n <= 0 || static_cast<size_t>(n) >= path.size()) return std::string();
  path.resize(static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace mozaikan
