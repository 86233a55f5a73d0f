#include "picture/picture_file.h"

#include "base/file_system.h"
#include "base/split_at.h"
#include "picture/picture_limits.h"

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
