/*
 * Records each input's device and inode when it is added, so RefuseAsOutput finds an output that
 * is the same file under any name. An output that does not exist yet cannot be an input and
 * passes.
 */
#include "cli/output_not_input.h"

#include <sys/stat.h>

#include "base/file_system.h"
#include "cli/arguments.h"

namespace mozaikan::cli {
namespace {

bool StatOf(const std::string& name, struct stat& st) {
  // An empty name and "-" skip stat; stat follows symbolic links, so a link yields its target's
  // device and inode.
  return !name.empty() && name != "-" && stat(OsPath(FromArg(name)).c_str(), &st) == 0;
}

}  // namespace

void CommandInputs::Add(const std::string& name) {
  struct stat st;
  // emplace keeps the first name when one file is added twice.
  if (StatOf(name, st)) inputs_.emplace(std::make_pair(st.st_dev, st.st_ino), name);
}

void CommandInputs::RefuseAsOutput(const std::string& output) const {
  struct stat st;
  if (!StatOf(output, st)) return;
  const auto input = inputs_.find(std::make_pair(st.st_dev, st.st_ino));
  if (input != inputs_.end())
    throw UsageError("書き出し先 " + output + " は入力 " + input->second +
                     " と同じファイルです（入力は書き換えません）");
}

}  // namespace mozaikan::cli
