// Character art as an SVG picture of the size the renderer gives it at cell
// pixels a cell: the ground, then one <text> a line at the grid's place, each
// run of one colour a <tspan>; a run with a ground of its own has a <rect>
// of that colour under its cells. Without colours the ink is black on white, or
// white on black for a dark ground.
#pragma once

#include <string>
#include <string_view>

#include "output/character_art.h"
#include "output/colour_runs.h"

namespace mozaikan {

// text is CP932 with CR LF line breaks. Nothing but the lines lies between
// the tags, so taking the tags out gives the text in UTF-8 (markup
// characters as references).
std::string SvgArt(std::string_view text, const CellColours* colours, ColourDepth depth,
                   Background background, int32_t cell, const CellColours* grounds = nullptr);

}  // namespace mozaikan
