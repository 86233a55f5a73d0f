#include "base/file_extensions.h"

#include "base/split_at.h"

namespace mozaikan {

size_t FileNameStart(std::string_view name) {
  const size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

Bytes ChangeExtension(std::string_view name, std::string_view ext) {
  const size_t start = FileNameStart(name);
  Bytes result(name.substr(0, start));
  result += SplitAt(name.substr(start), ".", '-');
  result.push_back('.');
  result.append(ext);
  return result;
}

Bytes PrefixFileName(std::string_view prefix, std::string_view name) {
  const size_t start = FileNameStart(name);
  Bytes result(name.substr(0, start));
  result += prefix;
  result += name.substr(start);
  return result;
}

Bytes LastExtension(const Bytes& name) {
  // The last path component starts after the last "/", "\" or ":"; a "\"
  // that is the second byte of a two-byte character is no separator.
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(name[i]);
    if (IsLeadByte(b)) {
      ++i;
    } else if (b == '/' || b == '\\' || b == ':') {
      start = i + 1;
    }
  }
  const size_t dot = name.rfind('.');
  if (dot == Bytes::npos || dot < start) return Bytes();
  return name.substr(dot + 1);
}

}  // namespace mozaikan
