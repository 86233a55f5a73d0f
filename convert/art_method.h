// How the Work command draws a picture: by tone (the table's rows, bias
// classes and chance) or by the drawn shapes of its units, how the picture's
// tones map to the table's inks, and how much work the shape method may put
// into the whole art.
#pragma once

#include <cstdint>
#include <optional>

#include "tone/tone_curve.h"

namespace mozaikan {

class ShapeChooser;
struct UnitShapes;

struct ArtMethod {
  // By shape with these unit shapes (blocks of 2 and more; per pixel stays
  // by tone), by tone without.
  ArtMethod(const UnitShapes* unitShapes = nullptr) : shapes(unitShapes) {}

  bool ByShape(int32_t blockSize) const { return shapes && blockSize >= 2; }
  // The tone mapping asked for, or the method's own: auto by shape, linear
  // by tone (the tone method's art as it always was).
  ToneMapping ToneFor(int32_t blockSize) const {
    return tone.value_or(ByShape(blockSize) ? ToneMapping::Auto : ToneMapping::Linear);
  }

  const UnitShapes* shapes = nullptr;
  std::optional<ToneMapping> tone;
  // 1: each cell chosen in turn; 2: then a pass over the whole art.
  int effort = 1;
  // A chooser of the shapes and the table made once for many conversions
  // (shape_conversion.h); none: each conversion makes its own.
  const ShapeChooser* chooser = nullptr;
};

}  // namespace mozaikan
