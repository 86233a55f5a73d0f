// Scratch folders for the tests, core and window alike: a fresh folder that
// goes with all it holds, and one that is the working directory meanwhile.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace mozaikan::test {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "mozaikan-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A scratch folder that is the working directory while the object lives; the
// working directory before it is back afterwards.
class WorkingDir : public ScratchDir {
 public:
  WorkingDir() : old_(std::filesystem::current_path()) { std::filesystem::current_path(Path()); }
  ~WorkingDir() {
    std::error_code failed;
    std::filesystem::current_path(old_, failed);
    if (failed) std::abort();
  }

 private:
  std::filesystem::path old_;
};

}  // namespace mozaikan::test
