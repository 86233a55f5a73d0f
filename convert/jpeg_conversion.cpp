/*
 * Runs a caller's conversion over the pixel rows of a JPEG file read whole into memory, then signs
 * the pane. A sideways picture is decoded upright first; otherwise rows come straight from the
 * decoder, or from a decode-ahead thread when asked for and worthwhile.
 */
#include "convert/jpeg_conversion.h"

#include <string>

#include "art/signing.h"
#include "art/text_pane.h"
#include "convert/conversion_modes.h"
#include "picture/decode_ahead.h"
#include "picture/exif_orientation.h"
#include "picture/jpeg_decoder.h"
#include "picture/picture_file.h"
#include "picture/upright_jpeg_rows.h"

namespace mozaikan {

void ConvertJpegRowsAndSign(const Bytes& name, TextPane& pane, bool decodeAhead,
                            const std::function<void(PixelRows&)>& convert) {
  // Cleared before reading, so the pane holds only lines this conversion writes.
  pane.Clear();
  const std::string data = ReadPictureFile(name);
  // Orientation 1 is stored upright; any other value takes the turning path.
  if (const int orientation = JpegOrientation(data); orientation != 1) {
    // A picture stored sideways is decoded whole and turned before converting.
    UprightJpegRows upright(data, orientation);
    convert(upright);
  } else {
    JpegRows pixels(data);
    if (decodeAhead && DecodeAheadRows::Worthwhile()) {
      // The reading thread pulls rows from pixels, which is declared earlier in this block and so
      // outlives ahead.
      DecodeAheadRows ahead(pixels.Width(), pixels.Height(),
                            [&pixels](uint8_t* out) { pixels.ReadRow(out); });
      convert(ahead);
    } else {
      convert(pixels);
    }
  }
  // Signing runs only after convert returns; an exception from it skips the signing.
  SignText(pane);
}

void ConvertJpegAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                        GlyphRandom& random, TextPane& pane, bool decodeAhead) {
  ConvertJpegRowsAndSign(name, pane, decodeAhead, [&](PixelRows& rows) {
    ConvertInMode(rows, blockSize, table, random, pane);
  });
}

}  // namespace mozaikan
