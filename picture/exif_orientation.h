// The Exif orientation of a picture file: how the stored pixels must be turned
// to stand upright. Read from the raw bytes of the file, never trusting a
// length or an offset it declares: anything malformed reads as 1.
#pragma once

#include <string_view>

namespace mozaikan {

// The orientation tag (0x0112) of the first directory of TIFF-structured data
// (classic or BigTIFF, either byte order): 1 to 8, or 1 when it is missing,
// out of range or the data is malformed.
int TiffOrientation(std::string_view tiff);

// The orientation in the first "Exif" APP1 segment before the first scan of a
// JPEG file; 1 when there is none. Given only the start of a file, it sets
// cutShort when that start ended before the answer (the rest may hold it).
int JpegOrientation(std::string_view jpeg, bool* cutShort = nullptr);

// The orientation in the eXIf chunk of a PNG file; 1 when there is none.
int PngOrientation(std::string_view png);

}  // namespace mozaikan
