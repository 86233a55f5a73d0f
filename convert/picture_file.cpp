// A picture file's bytes, and whether its name takes the JPEG branch: all a
// conversion that streams a JPEG file needs, without the toolkit's loaders
// (source_picture.cpp).
#include "base/file_system.h"
#include "convert/picture_limits.h"
#include "convert/source_picture.h"
#include "table/split_at.h"

namespace mozaikan {

std::string ReadPictureFile(const Bytes& name) {
  return ReadWholeFile(name, kMaxPictureFileBytes, PictureFileTooLargeError(name));
}

bool TakesJpegBranch(const Bytes& name) {
  Bytes first = SplitAt(name, ".", '+');
  for (char& c : first)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return first == "jpg" || first == "jpeg";
}

}  // namespace mozaikan
