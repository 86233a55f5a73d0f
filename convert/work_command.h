// The Work command: convert the picture named in the name field in the mode
// the block size selects, sign the art and save it beside the picture.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "convert/art_method.h"
#include "convert/art_options.h"
#include "convert/rows_conversion.h"

namespace mozaikan {

class GlyphRandom;
class PixelRows;
class TextPane;
struct GlyphTable;
struct SourcePicture;

// The mode a block size selects: 1 per pixel, 2 two by two, 3 and more
// blocks of that size; 0 or less converts nothing. With the table's unit
// shapes in the method, blocks of 2 and more are converted by shape instead
// (per pixel stays as it is); without them, by tone. The picture's tones are
// mapped as the method says. The options may choose the block size and the
// ground and gather the cells' colours (art_options.h); a picture that is not
// a raster gathers no colours.
void ConvertInMode(const SourcePicture& picture, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane, const ArtMethod& method = {},
                   const ArtOptions& options = {});
// The same over rows of pixels: convert/rows_conversion.h.

// Clears the pane, reloads the picture from its file (it replaces picture
// only once it has loaded), converts it in the mode of blockSize and signs the
// result. An error stops at its step: a failed load leaves the pane empty and
// the old picture; a failed mode leaves its lines unsigned in the pane.
void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, SourcePicture& picture,
                    const ArtMethod& method = {}, const ArtOptions& options = {});

// The same for a caller that does not show the picture: a file that takes the
// JPEG branch is converted row by row as it is decoded, never held whole, with
// the same result. With decodeAhead, and a second core, the rows are decoded
// on a thread of their own while the conversion reads the ones before.
void ConvertAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, const ArtMethod& method = {},
                    bool decodeAhead = false, const ArtOptions& options = {});

// The whole command for the name in the name field. Does nothing and returns
// false when the name is no existing file (a folder does not count, "*" and
// "?" are taken literally) or is the picture list's mask. Otherwise converts
// and signs, saves the pane to ChangeExtension(name, "txt") and returns true.
// It is a WorkJob run and handed over at once (see convert/work_job.h).
bool RunWorkCommand(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                    GlyphRandom& random, TextPane& pane, SourcePicture& picture,
                    const ArtMethod& method = {});

}  // namespace mozaikan
