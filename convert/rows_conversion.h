// The Work command's conversion over rows of pixels handed out from the top
// down, apart from the source picture, so that a program without the toolkit
// converts as the window does.
#pragma once

#include <cstdint>

#include "convert/art_method.h"
#include "convert/art_options.h"
#include "convert/shape_conversion.h"

namespace mozaikan {

class GlyphRandom;
class PixelRows;
class TextPane;
struct GlyphTable;

// The style of the conversion by shape for the method, block size and ground.
ShapeStyle StyleOf(const ArtMethod& method, int32_t blockSize, Background ground);

// The mode a block size selects, by tone or (with the method's unit shapes,
// blocks of 2 and more) by shape, the picture's tones mapped as the method
// says.
void ConvertInMode(PixelRows& pixels, int32_t blockSize, const GlyphTable& table,
                   GlyphRandom& random, TextPane& pane, const ArtMethod& method);

// The same with the options: the block size they choose, their ground (by
// tone the picture's negative, by shape the chooser's own) and the cells'
// colours gathered (art_options.h); with Fill::Cell and the method's unit
// shapes, each cell's unit and two colours chosen together.
void ConvertRowsInMode(PixelRows& pixels, int32_t blockSize, const GlyphTable& table,
                       GlyphRandom& random, TextPane& pane, const ArtMethod& method,
                       const ArtOptions& options);

}  // namespace mozaikan
