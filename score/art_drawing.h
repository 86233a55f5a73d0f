// Character art drawn as the eye model sees it: black ink on white paper (or
// white ink on a black ground) in linear light, cellHeight pixels a line and
// cellHeight / 2 a half-width column. Characters are drawn in the glyph meter's font, squeezed to
// the columns they take; block elements are drawn as their exact fractions.
// Characters with colours of their own (ANSI art) are drawn in the luminance
// of their ink on that of their ground.
//
// The renderer (output/character_art.h) cannot draw this: it lays CP932
// two-byte units on square cells in the toolkit's fonts and gives 8-bit sRGB
// pixels, as the art is saved and printed. Scoring also reads other programs'
// art (UTF-8 for a terminal: half-width columns on 1:2 cells, block
// elements), and needs each pixel's ink as a fraction in linear light,
// averaged by area from the glyph meter's raster, the drawing the glyph
// table's tones were measured from.
#pragma once

#include "art/background.h"
#include "score/linear_image.h"

namespace mozaikan {

class GlyphMeter;
struct ArtText;

// The art's picture: art.columns * cellHeight / 2 by lines * cellHeight.
LinearImage DrawArt(const ArtText& art, GlyphMeter& meter, int cellHeight,
                    Background background = Background::Light);

}  // namespace mozaikan
