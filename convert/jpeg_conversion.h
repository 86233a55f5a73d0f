// Converting a JPEG file row by row as it is decoded: the conversion of a
// caller that does not show the picture, and that needs no toolkit.
#pragma once

#include <cstdint>
#include <functional>

#include "base/bytes.h"

namespace mozaikan {

class GlyphRandom;
class PixelRows;
class TextPane;
struct GlyphTable;

// Clears the pane, reads the named file as a JPEG picture whatever its name,
// converts it in the mode of blockSize row by row as it is decoded (the
// picture is never held whole) and signs the result; the art is the same as
// that of the picture loaded whole. With decodeAhead, and a second core, the
// rows are decoded on a thread of their own while the conversion reads the
// ones before. An error stops at its step, as ConvertAndSign's do.
void ConvertJpegAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                        GlyphRandom& random, TextPane& pane, bool decodeAhead);

// The same with the conversion given: convert reads the picture's rows (the
// picture turned upright when its Exif orientation says so) and writes the
// pane's lines.
void ConvertJpegRowsAndSign(const Bytes& name, TextPane& pane, bool decodeAhead,
                            const std::function<void(PixelRows&)>& convert);

}  // namespace mozaikan
