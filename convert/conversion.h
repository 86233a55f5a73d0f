// The one way to make character art of a picture's pixels, whoever asks: the
// Work command, the window's preview, the command line and its batch each
// describe the art they want in an ArtRequest and hand it here with the
// picture's rows (a raster held whole, a JPEG file as it is decoded).
//
// The mode the block size selects walks the picture cell by cell, by tone
// (tone_modes.h) or by shape (shape_conversion.h). By tone, a dark ground
// converts the picture's negative, and the auto tone mapping maps the
// picture's tones by its own curve first. A picture that is only shown has
// no pixels: its grid gives empty lines, or the first pixel read raises
// "ビットマップを持っている時のみイメージの変更が可能です", whatever else was asked.
#pragma once

#include "art/cell_colours.h"
#include "convert/art_request.h"

namespace mozaikan {

class GlyphRandom;
class PixelRows;
class Progress;
class TextPane;

// Clears the pane, adds the art's lines and signs them. Returns the mean
// colour of every cell when the request gathers colours and the picture has
// pixels, none otherwise. The tone method draws its chance from random. An
// error stops at its step, leaving the lines before it unsigned in the pane.
// With a progress, the stages after the reading of the rows (by shape) are
// counted and a cancelled conversion stops (the rows count themselves).
// Each line is in the pane as soon as it is made (by shape, as first chosen;
// a pass over the whole art then replaces them), so that the progress's pump
// may show the art as it is made.
CellColours ConvertPixels(PixelRows& pixels, const ArtRequest& request, GlyphRandom& random,
                          TextPane& pane, Progress* progress = nullptr);

}  // namespace mozaikan
