// A picture file's bytes, and the loader its name takes: all a conversion
// that streams a JPEG file needs, without the toolkit.
#pragma once

#include <string>

#include "base/bytes.h"

namespace mozaikan {

// The bytes of a picture file, refusing files over kMaxPictureFileBytes.
std::string ReadPictureFile(const Bytes& name);

// True when the name takes the JPEG branch: the text after its first "."
// (the whole name when there is none), ASCII capitals folded, is "jpg" or "jpeg".
bool TakesJpegBranch(const Bytes& name);

}  // namespace mozaikan
