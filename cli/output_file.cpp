/*
 * Maps an output name's extension to a format, refuses a name whose extension names another format
 * than the one written, and writes the output either to standard output or through
 * WriteFileAtomically. The extension is only checked here; the caller chooses what is written. The
 * refusal's message is in Japanese and names both formats.
 */
#include "cli/output_file.h"

#include <cctype>
#include <cstdio>

#include "base/error.h"
#include "base/file_system.h"
#include "cli/arguments.h"
#include "cli/file_reasons.h"

namespace mozaikan::cli {
namespace {

struct NamedFormat {
  const char* extension;
  const char* format;
};

// Several extensions may name one format; lookup is exact against the lowercased extension.
const NamedFormat kFormats[] = {
    {"txt", "text"},  {"text", "text"}, {"jpg", "jpeg"}, {"jpeg", "jpeg"}, {"jpe", "jpeg"},
    {"jfif", "jpeg"}, {"png", "png"},   {"bmp", "bmp"},  {"gif", "gif"},   {"tif", "tiff"},
    {"tiff", "tiff"}, {"webp", "webp"}, {"ico", "ico"},  {"html", "html"}, {"htm", "html"},
    {"svg", "svg"},   {"pdf", "pdf"},
};

// Only a dot after the last slash counts: "out.d/art" gives "", "Art.JPG" gives "jpg", "a.tar.gz"
// gives "gz", and a trailing dot gives "".
std::string LastExtension(const std::string& name) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = name.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// How a message names a format, set in the Japanese around it: "テキスト",
// " JPEG ", " PNG " (a Latin name stands apart by a space on either side).
std::string Shown(std::string_view format) {
  // The only format given a native name; every other is shown in capitals between spaces.
  if (format == "text") return "テキスト";
  std::string shown(format);
  for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return " " + shown + " ";
}

}  // namespace

std::string FormatOfName(const std::string& name) {
  const std::string ext = LastExtension(name);
  for (const NamedFormat& f : kFormats)
    if (ext == f.extension) return f.format;
  return "";
}

void RequireFormatOfName(const std::string& option, const std::string& name,
                         std::string_view written) {
  if (name == "-") return;
  const std::string format = FormatOfName(name);
  // An unknown or missing extension passes, so "art" or "art.out" may hold any format.
  if (format.empty() || format == written) return;
  // Example: --output art.png while writing text gives "--output art.png: 拡張子 .png は PNG
  // の名前ですが、書き出すのはテキストです".
  throw UsageError(option + " " + name + ": 拡張子 ." + LastExtension(name) + " は" +
                   Shown(format) + "の名前ですが、書き出すのは" + Shown(written) + "です");
}

void WriteOutput(const std::string& name, const std::vector<std::string_view>& parts) {
  if (name != "-") return WritingNamed(name, [&] { WriteFileAtomically(FromArg(name), parts); });
  for (const std::string_view data : parts)
    if (std::fwrite(data.data(), 1, data.size(), stdout) != data.size()) throw WriteError();
  // Flushing here brings out a failure still held in the buffer.
  if (std::fflush(stdout) != 0) throw WriteError();
}

void WriteOutput(const std::string& name, std::string_view data) {
  WriteOutput(name, std::vector<std::string_view>{data});
}

}  // namespace mozaikan::cli
