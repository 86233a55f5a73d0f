/*
 * Encodes a picture to PNG bytes in memory through a QImageWriter on a QBuffer, and decides from
 * an output name's last extension whether PNG is wanted.
 */
#include "output/png_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include "base/error.h"
#include "base/file_extensions.h"

namespace mozaikan {

std::string EncodePng(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture)) throw WriteError();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool WantsPng(const std::string& name) {
  Bytes ext = LastExtension(name);
  // Only ASCII capitals are lowered, so "PNG" and "Png" both match.
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext == "png";
}

}  // namespace mozaikan
