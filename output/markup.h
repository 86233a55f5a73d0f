// What the HTML page and the SVG picture of character art share: escaping
// text for markup, the font stack and the layout of the cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "output/character_art.h"

namespace mozaikan {

// Faces whose full-width characters are exactly one em wide, the face the
// renderer draws with first.
extern const char kArtFontStack[];

// Appends UTF-8 text with "&", "<", ">" and '"' as references; bytes that are
// not UTF-8, and control characters other than tab, CR and LF, become
// U+FFFD, which every markup parser takes.
void AppendMarkupText(std::string& out, std::string_view utf8);

// The picture of a CP932 text (line break CR LF) at cell pixels a cell, as
// the renderer lays it out: columns from the first line's units, one row a
// line (at least one of each).
CellPicture TextPictureFor(std::string_view text, int32_t cell);

}  // namespace mozaikan
