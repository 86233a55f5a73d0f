// Converting a JPEG file row by row as it is decoded: the conversion of a
// caller that does not show the picture, and that needs no toolkit.
#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace mozaikan {

class GlyphRandom;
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

}  // namespace mozaikan
