// The kind of a picture by its first bytes, for a picture that has no name
// (read from standard input): the extension a file of that kind would have.
#pragma once

#include <string_view>

namespace mozaikan {

// "jpg", "png", "gif", "bmp", "tif" or "webp" by the signature the data
// starts with; nullptr for anything else.
const char* ExtensionOfContent(std::string_view data);

}  // namespace mozaikan
