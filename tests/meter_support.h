// Shared by the glyph meter's tests: a meter set up on the measuring font,
// and a scope that works inside a folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "base/error.h"
#include "meter/glyph_meter.h"

namespace mozaikan::test {

// A meter at 96 dpi on the measuring font, or nothing (the test is then
// skipped) when no measuring font is installed.
inline std::unique_ptr<GlyphMeter> MeterAt96() {
  auto meter = std::make_unique<GlyphMeter>();
  try {
    meter->SetUp(96);
  } catch (const Error&) {
    return nullptr;
  }
  return meter;
}

#define MOZAIKAN_REQUIRE_METER(meter) \
  if (!(meter)) GTEST_SKIP() << "no measuring font is installed"

// Makes a folder the working directory for the scope.
class InFolder {
 public:
  explicit InFolder(const std::string& path) {
    char buffer[4096];
    old_ = getcwd(buffer, sizeof buffer) ? buffer : ".";
    if (chdir(path.c_str()) != 0) ADD_FAILURE() << "cannot enter " << path;
  }
  ~InFolder() {
    if (chdir(old_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << old_;
  }

 private:
  std::string old_;
};

}  // namespace mozaikan::test
