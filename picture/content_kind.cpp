/*
 * Gives a picture's file extension from its leading signature bytes, or nullptr when no known
 * signature matches.
 */
#include "picture/content_kind.h"

namespace mozaikan {
namespace {

bool StartsWith(std::string_view data, std::string_view signature, size_t at = 0) {
  // Comparing the size first means a short input is simply no match.
  return data.size() >= at + signature.size() && data.substr(at, signature.size()) == signature;
}

}  // namespace

const char* ExtensionOfContent(std::string_view data) {
  using namespace std::string_view_literals;
  if (StartsWith(data, "\xFF\xD8\xFF"sv)) return "jpg";
  if (StartsWith(data, "\x89PNG\r\n\x1A\n"sv)) return "png";
  if (StartsWith(data, "GIF87a"sv) || StartsWith(data, "GIF89a"sv)) return "gif";
  if (StartsWith(data, "BM"sv)) return "bmp";
  if (StartsWith(data, "II*\0"sv) || StartsWith(data, "MM\0*"sv)) return "tif";
  // WebP is a RIFF file whose form type sits at offset 8, after the 4-byte size.
  if (StartsWith(data, "RIFF"sv) && StartsWith(data, "WEBP"sv, 8)) return "webp";
  return nullptr;
}

}  // namespace mozaikan
