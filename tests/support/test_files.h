// What the tests of both frameworks (GoogleTest and Qt Test) and the tools
// share for their files: writing and reading a file whole, and CP932 bytes
// written as UTF-8 literals.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/cp932.h"

namespace mozaikan::test {

// CP932 bytes of a UTF-8 literal.
inline Bytes Sj(std::string_view utf8) { return Cp932FromUtf8(utf8); }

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
