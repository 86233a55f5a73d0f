// Encoding a picture as a JFIF JPEG with libjpeg.
#pragma once

#include <QImage>
#include <functional>
#include <string>

namespace mozaikan {

// What a JPEG file stores of each pixel: its colour, its grey (the green
// channel), or ink as printers name it, C = 255 - red and so on with K = 0;
// Adobe's CMYK files store the inverse of that ink and say so in a marker.
enum class JpegChannels { Colour, Grey, Cmyk, AdobeCmyk };

struct JpegLayout {
  JpegChannels channels = JpegChannels::Colour;
  // On libjpeg's 0 to 100 scale.
  int quality = 75;
  bool progressive = false;
  // Every component at full resolution; otherwise libjpeg's sampling, which
  // halves colour's chroma both ways.
  bool fullChroma = false;
};

// The JPEG file's bytes, the library's defaults for everything the layout
// does not name. Raises "JPEG エラー #%d" on a failure of the library.
std::string EncodeJpeg(const QImage& picture, const JpegLayout& layout);

// The same from rows made on demand, top first, so that no whole picture
// need be held: the source fills row y with width pixels of the layout's
// components (1 grey, 3 red, green, blue, or 4 ink) and must not throw.
using JpegRowSource = std::function<void(int y, unsigned char* row)>;
std::string EncodeJpegRows(int width, int height, const JpegLayout& layout,
                           const JpegRowSource& source);

// Baseline colour at the given quality, as the program saves its pictures.
inline std::string EncodeJpeg(const QImage& picture, int quality) {
  JpegLayout layout;
  layout.quality = quality;
  return EncodeJpeg(picture, layout);
}

}  // namespace mozaikan
