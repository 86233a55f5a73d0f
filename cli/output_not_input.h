// The check every command of mozaikan-cli makes before it writes anything:
// no output is one of its inputs.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace mozaikan::cli {

// The files a command reads, known by device and inode, so that an output
// that is one of them is found whatever name reaches it: the same name, a
// symbolic link or a hard link.
class CommandInputs {
 public:
  // A name that is no existing file (missing, or "-") reads nothing to keep.
  void Add(const std::string& name);
  // Raises a usage error naming both when the output (by the system's name;
  // "-" is standard output) is one of the inputs.
  void RefuseAsOutput(const std::string& output) const;

 private:
  // The name an input was given by, by its device and inode.
  std::map<std::pair<unsigned long long, unsigned long long>, std::string> inputs_;
};

}  // namespace mozaikan::cli
