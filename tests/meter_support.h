// Shared by the glyph meter's tests: a meter set up on the measuring font.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace mozaikan::test
