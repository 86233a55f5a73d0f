#include "convert/jpeg_conversion.h"

#include <string>

#include "base/text_pane.h"
#include "convert/conversion_modes.h"
#include "convert/decode_ahead.h"
#include "convert/exif_orientation.h"
#include "convert/jpeg_decoder.h"
#include "convert/signing.h"
#include "convert/source_picture.h"
#include "convert/upright_jpeg_rows.h"

namespace mozaikan {

void ConvertJpegAndSign(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                        GlyphRandom& random, TextPane& pane, bool decodeAhead) {
  pane.Clear();
  const std::string data = ReadPictureFile(name);
  if (const int orientation = JpegOrientation(data); orientation != 1) {
    // A picture stored sideways is decoded whole and turned before converting.
    UprightJpegRows upright(data, orientation);
    ConvertInMode(upright, blockSize, table, random, pane);
    SignText(pane);
    return;
  }
  JpegRows pixels(data);
  if (decodeAhead && DecodeAheadRows::Worthwhile()) {
    DecodeAheadRows ahead(pixels.Width(), pixels.Height(),
                          [&pixels](uint8_t* out) { pixels.ReadRow(out); });
    ConvertInMode(ahead, blockSize, table, random, pane);
  } else {
    ConvertInMode(pixels, blockSize, table, random, pane);
  }
  SignText(pane);
}

}  // namespace mozaikan
