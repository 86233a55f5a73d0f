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

// One pixel a unit (cols of the first line by the lines), box-averaged down
// so that neither side exceeds maxSide; a pane without columns gives a null
// image. A progress counts the lines.
QImage ArtTones(const TextPane& pane, const ArtLook& look, int maxSide,
                Progress* progress = nullptr);

}  // namespace mozaikan
