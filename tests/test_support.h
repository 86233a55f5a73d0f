// Helpers shared by the core tests: scratch folders and CP932 literals.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/bytes.h"
#include "app/cp932.h"

namespace mozaikan::test {

// CP932 bytes of a UTF-8 literal.
inline Bytes Sj(std::string_view utf8) { return Cp932FromUtf8(utf8); }

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    char templ[] = "/tmp/mozaikan-test-XXXXXX";
    path_ = mkdtemp(templ);
  }
  ~ScratchDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void WriteFile(const std::string& path, std::string_view data) {
  std::ofstream(path, std::ios::binary) << data;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace mozaikan::test
