// Any bytes in the cache folder where the units' shapes are stored are either
// exactly a stored file of the expected key and units, or passed over.
#include <cstdlib>
#include <string_view>

#include "meter/unit_shape_store.h"
#include "table/unit_shapes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mozaikan;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (size_t units : {size_t{0}, size_t{1}, size_t{3}, size / (UnitShapes::kPoints * 4)}) {
    const auto ink = ParseStoredShapes(bytes, 0x1234, units);
    if (!ink) continue;
    if (ink->size() != units * UnitShapes::kPoints) std::abort();
    for (const float v : *ink)
      if (!(v >= 0 && v <= 1)) std::abort();
  }
  return 0;
}
