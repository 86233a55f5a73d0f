// Character art drawn as the eye model sees it: black ink on white paper in
// linear light, cellHeight pixels a line and cellHeight / 2 a half-width
// column. Characters are drawn in the glyph meter's font, squeezed to the
// columns they take; block elements are drawn as their exact fractions.
#pragma once

#include "score/linear_image.h"

namespace mozaikan {

class GlyphMeter;
struct ArtText;

// The art's picture: art.columns * cellHeight / 2 by lines * cellHeight.
LinearImage DrawArt(const ArtText& art, GlyphMeter& meter, int cellHeight);

}  // namespace mozaikan
