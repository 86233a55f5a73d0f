#include "base/dropped_file.h"

#include <QMimeData>
#include <QUrl>

#include "base/file_system.h"

namespace mozaikan {

std::optional<std::string> DroppedLocalFile(const QMimeData& data) {
  if (!data.hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  const QString path = urls.front().toLocalFile();
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

Bytes CheckDroppedFile(const std::string& osPath, uint64_t maxBytes, const Error& tooLarge) {
  // A character outside CP932 is kept by the name's escape: the name opens
  // this very file.
  const Bytes name = ExactNameFromOs(osPath);
  const std::optional<FileStamp> stamp = StampOf(name);
  if (!stamp) throw FileOpenError(name);
  if (stamp->size > maxBytes) throw tooLarge;
  return name;
}

}  // namespace mozaikan
