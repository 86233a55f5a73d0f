/*
 * Replaces this process with the full program, trying two places under ProgramFolder in order and
 * stopping at the first error that is not a missing file.
 */
#include "cli/companion.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "language/program_folder.h"

#ifndef MOZAIKAN_COMPANION_DIR
// Relative to the program's folder; a build may define another place.
#define MOZAIKAN_COMPANION_DIR "../libexec/mozaikan"
#endif

namespace mozaikan::cli {

int RunCompanion(char** argv) {
  const std::string folder = ProgramFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "mozaikan-cli: 自身のファイルが分からず %s を起動できません\n",
                 kCompanionName);
    return 1;
  }
  // The folder is used as a prefix with no separator added between it and the rest.
  const std::string places[] = {folder + kCompanionName,
                                folder + MOZAIKAN_COMPANION_DIR "/" + kCompanionName};
  // Kept as ENOENT so that the message after the loop describes a missing file.
  int error = ENOENT;
  for (const std::string& path : places) {
    // execv returns only when it fails; on success this process is the full program.
    execv(path.c_str(), argv);
    // Only a missing file sends the search on; anything else is reported.
    error = errno;
    if (error != ENOENT && error != ENOTDIR) {
      std::fprintf(stderr, "mozaikan-cli: %s を起動できません（%s）\n", path.c_str(),
                   std::strerror(error));
      return 1;
    }
  }
  // Reached only when both places gave ENOENT or ENOTDIR.
  std::fprintf(stderr, "mozaikan-cli: %s が見つかりません（%s と %s を探しました）\n",
               kCompanionName, folder.c_str(), (folder + MOZAIKAN_COMPANION_DIR).c_str());
  return 1;
}

}  // namespace mozaikan::cli
