// The character art as a picture of tones: each unit stands for the share of
// its cell that its drawn glyph inks, mixed from the ground to the unit's ink
// or colour. Where units would be drawn too small to read, the art is shown
// this way: the same art, its units too small to tell apart, yet as light
// and as dark as its drawing at a size where they can be.
#pragma once

#include <QImage>

#include "base/bytes.h"
#include "output/character_art.h"

namespace mozaikan {

class Progress;
class TextPane;

// The share of a cell (0 to 1) that the unit inks when drawn in that face,
// as 画像化 draws it at a legible size. Remembered for the run; safe to call
// from any thread.
float UnitInk(const Bytes& face, const Bytes& unit);

// How the tones of art of cols x rows units are laid out: a pixel for each
// square of scale x scale units, the smallest scale that keeps both sides
// within maxSide; width and height 0 for art without units.
struct TonesLayout {
  int scale = 1;
  int width = 0;
  int height = 0;
};
TonesLayout TonesLayoutFor(int32_t cols, int32_t rows, int maxSide);

// One pixel a unit (cols of the first line by the lines), box-averaged down
// so that neither side exceeds maxSide; a pane without columns gives a null
// image. A progress counts the lines.
QImage ArtTones(const TextPane& pane, const ArtLook& look, int maxSide,
                Progress* progress = nullptr);

// The tones of the pane's lines first to end (first a multiple of the
// layout's scale), cols units across, laid out as for the whole art: the
// layout's width by the pixel rows those lines fill. Art shown while it is
// made adds its lines' tones as they come.
QImage ArtTonesOfLines(const TextPane& pane, int32_t first, int32_t end, int32_t cols,
                       const TonesLayout& layout, const ArtLook& look,
                       Progress* progress = nullptr);

}  // namespace mozaikan
