// The extensions of file names: naming the files made from a picture, and the
// extension a picture's kind goes by.
#pragma once

#include <string_view>

#include "base/bytes.h"

namespace mozaikan {

// Where a file's own name starts in a path: after its last "/" (0 for a bare
// name). A "/" is never the second byte of a two-byte character.
size_t FileNameStart(std::string_view name);

// The name before its first ".", then ".", then ext: cat.bmp -> cat.txt,
// my.cat.bmp -> my.txt, jpg -> .txt. In a path the cut is made in the file's
// own name and its folder is kept, so that a dot in a folder's name does not
// send the file elsewhere: photos.d/cat.bmp -> photos.d/cat.txt.
Bytes ChangeExtension(std::string_view name, std::string_view ext);

// The name with prefix put in front of the file's own name:
// photos/cat.bmp -> photos/P_cat.bmp.
Bytes PrefixFileName(std::string_view prefix, std::string_view name);

// The text after the last "." of the last path component ("/", "\" and ":"
// separate folders; a "\" that is the second byte of a two-byte character
// does not), as written; empty when there is none.
Bytes LastExtension(const Bytes& name);

}  // namespace mozaikan
