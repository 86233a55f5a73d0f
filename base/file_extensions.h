// The extensions of file names: naming the files made from a picture, and the
// extension a picture's kind goes by.
#pragma once

#include <string_view>

#include "base/bytes.h"

namespace mozaikan {

// The name before its first ".", then ".", then ext: cat.bmp -> cat.txt,
// my.cat.bmp -> my.txt, jpg -> .txt.
Bytes ChangeExtension(std::string_view name, std::string_view ext);

// The text after the last "." of the last path component ("/", "\" and ":"
// separate folders; a "\" that is the second byte of a two-byte character
// does not), as written; empty when there is none.
Bytes LastExtension(const Bytes& name);

}  // namespace mozaikan
