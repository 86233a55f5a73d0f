// Reading pictures held in memory with Qt's image readers, within the size
// limits of picture_limits.h.
#pragma once

#include <QImage>
#include <string>

#include "base/error.h"

namespace mozaikan {

// Reads the first picture of the given Qt format from data; the name decides
// the kind, so the content is never sniffed. The size the header declares is
// checked before any pixel is allocated; requireSize refuses data whose size
// the reader cannot tell without decoding. invalid is raised for data the
// reader does not take.
QImage ReadWithQt(const std::string& data, const char* format, const Error& invalid,
                  bool requireSize = false);

// True when an image reader for the Qt format is installed.
bool CanReadWithQt(const char* format);

// The picture as 24-bit red, green, blue, any transparency laid on white.
QImage OnWhite(const QImage& picture);

}  // namespace mozaikan
