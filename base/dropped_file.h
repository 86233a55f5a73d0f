// Files dropped on the window from a file manager. What a drop carries is
// outside input: the list of URLs is the toolkit's to parse, and the file it
// names is checked here before anything opens it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/error.h"

class QMimeData;

namespace mozaikan {

// The operating system's path of the one local file a drop carries; none
// when it carries no URL, several, or one that is not a local file.
std::optional<std::string> DroppedLocalFile(const QMimeData& data);

// The program's name (CP932, characters outside it kept as ExactNameFromOs
// keeps them) for a dropped file, once it is known to be an existing regular
// file of at most maxBytes. Raises "ファイル %s は開けません" for a missing
// file, a folder or a device, and tooLarge for a larger file.
Bytes CheckDroppedFile(const std::string& osPath, uint64_t maxBytes, const Error& tooLarge);

}  // namespace mozaikan
