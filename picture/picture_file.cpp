#include "picture/picture_file.h"

#include "base/file_extensions.h"
#include "base/file_system.h"
#include "base/split_at.h"
#include "picture/picture_limits.h"

namespace mozaikan {

std::string ReadPictureFile(const Bytes& name) {
  return ReadWholeFile(name, kMaxPictureFileBytes, [&] { return PictureFileTooLargeError(name); });
}

bool TakesJpegBranch(const Bytes& name) {
  // The file's own name decides: a dot in a folder's name does not count.
  Bytes first = SplitAt(std::string_view(name).substr(FileNameStart(name)), ".", '+');
  for (char& c : first)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return first == "jpg" || first == "jpeg";
}

}  // namespace mozaikan
