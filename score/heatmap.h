// The difference between an art and its picture as a PNG picture: white
// where they agree, black where they differ most.
#pragma once

#include <string>

#include "score/linear_image.h"

namespace mozaikan {

// PNG bytes of the difference, each of its pixels drawn as scale x scale,
// darkness proportional to the difference (the largest one black).
std::string HeatmapPng(const LinearImage& difference, int scale = 4);

}  // namespace mozaikan
