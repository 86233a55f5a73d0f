// Character art as an HTML page: UTF-8, one <pre> whose cells are cell
// pixels square (line height one em in faces whose full-width characters are
// one em wide), laid out as the renderer lays its picture out at that cell
// size; each run of one colour a <span>, with a ground of its own a box of
// whole cells in that colour. Without colours it is black on white,
// or white on black for a dark ground.
#pragma once

#include <string>
#include <string_view>

#include "output/character_art.h"
#include "output/colour_runs.h"

namespace mozaikan {

// text is CP932 with CR LF line breaks; title is UTF-8. The text content of
// the <pre> is the text in UTF-8 (markup characters as references).
std::string HtmlArt(std::string_view text, const CellColours* colours, ColourDepth depth,
                    Background background, int32_t cell, std::string_view title,
                    const CellColours* grounds = nullptr);

}  // namespace mozaikan
