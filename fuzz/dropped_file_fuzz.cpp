// Whatever a drop carries as its URL list ends in a checked name or in the
// program's message, never in a crash; a name that passes the check opens the
// file it was dropped as.
#include <QMimeData>
#include <cstdlib>

#include "base/dropped_file.h"
#include "base/file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QMimeData drop;
  drop.setData(QStringLiteral("text/uri-list"), bytes);
  for (const std::optional<std::string>& path :
       {mozaikan::DroppedLocalFile(drop), std::optional<std::string>(bytes.toStdString())}) {
    if (!path) continue;
    try {
      const mozaikan::Bytes name =
          mozaikan::CheckDroppedFile(*path, 1 << 20, mozaikan::Error::FromUtf8("too large"));
      if (mozaikan::OsPath(name) != *path) std::abort();
    } catch (const mozaikan::Error&) {
    }
  }
  return 0;
}
