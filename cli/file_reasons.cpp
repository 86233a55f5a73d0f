/*
 * Works out, in the program's Japanese messages, why a file named on the command line cannot be
 * read, written, made into a folder or converted. It probes the file with stat, access and open,
 * and compares the file's first bytes against a signature table and against the kind its extension
 * promises. NamedError and WithReason turn a reason into an Error that names the file, passing the
 * UTF-8 reason through Cp932NameFromUtf8. WritingNamed and MakeFoldersNamed wrap an operation so
 * that its failure comes out with such a reason attached.
 */
#include "cli/file_reasons.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "base/cp932.h"
#include "base/file_extensions.h"
#include "base/file_system.h"
#include "cli/arguments.h"
#include "cli/art_names.h"
#include "picture/picture_file.h"

namespace mozaikan::cli {
namespace {

// A kind matches when bytes appear at offset at in the file's head. at defaults to 0, and only the
// WebP row sets it (to 8).
struct Signature {
  const char* kind;
  std::string_view bytes;
  size_t at = 0;
};

// Checked in order, and the first match wins. Two rows give TIFF. The callers here pass 16-byte
// heads, which covers every row, since the WebP one ends at byte 12.
const Signature kSignatures[] = {
    {"JPEG", std::string_view("\xFF\xD8\xFF", 3)},
    {"PNG", std::string_view("\x89PNG\r\n\x1A\n", 8)},
    {"GIF", "GIF8"},
    {"BMP", "BM"},
    {"TIFF", std::string_view("II*\0", 4)},
    {"TIFF", std::string_view("MM\0*", 4)},
    {"WebP", "WEBP", 8},
};

struct NamedKind {
  const char* extension;
  const char* kind;
};

// Extensions are compared lowercased. ico has no row in kSignatures, so its content never matches
// and PictureReason always reports it as not of its named kind.
const NamedKind kKinds[] = {
    {"bmp", "BMP"},  {"jpg", "JPEG"},  {"jpeg", "JPEG"}, {"png", "PNG"},      {"gif", "GIF"},
    {"tif", "TIFF"}, {"tiff", "TIFF"}, {"webp", "WebP"}, {"ico", "アイコン"},
};

// The kind of picture the loader reads the name as; "" for a name the
// loader does not know.
std::string KindOfName(const std::string& picture) {
  const Bytes name = FromArg(picture);
  // A name that takes the JPEG branch is JPEG whatever its last extension says, so this check
  // comes before the table lookup.
  if (TakesJpegBranch(name)) return "JPEG";
  Bytes ext = LastExtension(name);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedKind& named : kKinds)
    if (ext == named.extension) return named.kind;
  return "";
}

// The folder a path lies in, "." for the current one.
std::string ParentOf(const std::string& path) {
  const std::string folder = FolderOf(path);
  return folder.empty() ? "." : folder;
}

// The error with the reason after it: "...（reason）".
Error WithReason(const Error& e, const std::string& why) {
  return Error(e.Message() + Cp932NameFromUtf8("（" + why + "）"));
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// Why a picture failed once it could be read.
std::string PictureReason(const std::string& picture, const std::string& message) {
  // Example: photo.png whose head holds JPEG bytes gives the not-PNG reason, naming it a JPEG
  // picture, with the loader's message after it.
  const std::string expected = KindOfName(picture);
  // An unknown extension gives no kind to compare. Only a missing extension gets its own reason,
  // and any other unknown one passes the message through unchanged.
  if (expected.empty()) {
    if (LastExtension(FromArg(picture)).empty())
      return "拡張子がないので画像の形式が分かりません（画像の形式は .jpg、.png などの拡張子で"
             "決まります）";
    return message;
  }
  // HeadOf also returns "" when open fails, but PictureFailure has already ruled out unreadable
  // files, so "" here means an empty file.
  const std::string head = HeadOf(picture, 16);
  if (head.empty()) return "空のファイルです（" + message + "）";
  const std::string found = KindOfContent(head);
  // When the content matches the name, a message carrying the JPEG error prefix is reported as a
  // broken JPEG, and other messages pass through unchanged.
  if (found == expected) {
    if (StartsWith(message, "JPEG エラー")) return "JPEG が壊れています（" + message + "）";
    return message;
  }
  const std::string what = found.empty() ? "" : found + " 画像です。";
  return expected + " ではありません（" + what + message + "）";
}

}  // namespace

// An empty name is reported like a missing file without calling stat. A regular file must also
// open for reading, because stat succeeds without read permission.
std::string WhyNotReadable(const std::string& name) {
  struct stat st;
  const std::string path = OsPath(FromArg(name));
  if (name.empty() || stat(path.c_str(), &st) != 0) {
    return errno == EACCES ? "読み取る権限がありません" : "ファイルがありません";
  }
  if (S_ISDIR(st.st_mode)) return "フォルダです";
  if (!S_ISREG(st.st_mode)) return "ファイルではありません";
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == EACCES ? "読み取る権限がありません" : "読み取れません";
  close(fd);
  return "";
}

// An existing target must not be a folder and must pass access W_OK. A missing target passes as
// long as its parent exists, is a folder and is writable. An EROFS from access is reported as a
// read-only file system in both checks.
std::string WhyNotWritable(const std::string& name) {
  const std::string path = OsPath(FromArg(name));
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return "フォルダです";
    if (access(path.c_str(), W_OK) != 0)
      return errno == EROFS ? "読み取り専用のファイルシステムです" : "書き込む権限がありません";
  }
  // ParentOf gives "." for a bare name, so a relative name checks the current folder.
  const std::string folder = ParentOf(path);
  if (stat(folder.c_str(), &st) != 0)
    return errno == ENOTDIR ? "途中にフォルダでないものがあります"
                            : "フォルダ " + folder + " がありません";
  if (!S_ISDIR(st.st_mode)) return folder + " はフォルダではありません";
  if (access(folder.c_str(), W_OK) != 0)
    return errno == EROFS ? "読み取り専用のファイルシステムです"
                          : "フォルダ " + folder + " に書き込む権限がありません";
  return "";
}

std::string WhyNoFolder(const std::string& name) {
  const std::string path = OsPath(FromArg(name));
  struct stat st;
  if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : "ファイルがあります";
  // What stops the first folder on the way that is missing.
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string part = path.substr(0, end);
    if (stat(part.c_str(), &st) != 0) {
      if (errno == EACCES) return "フォルダ " + ParentOf(part) + " に入る権限がありません";
      return WhyNotWritable(part);
    }
    if (!S_ISDIR(st.st_mode)) return part + " はフォルダではありません";
    // end is npos once the whole path has been stat'ed, since substr(0, npos) is the full path.
    if (end == std::string::npos) return "";
  }
}

std::string KindOfContent(std::string_view head) {
  for (const Signature& s : kSignatures)
    if (head.size() >= s.at + s.bytes.size() && head.substr(s.at, s.bytes.size()) == s.bytes)
      return s.kind;
  return "";
}

// One read may return fewer than n bytes. A failed read, which returns a negative count, gives an
// empty head, as an empty file does.
std::string HeadOf(const std::string& name, size_t n) {
  const int fd = open(OsPath(FromArg(name)).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  std::string head(n, '\0');
  const ssize_t got = read(fd, head.data(), n);
  close(fd);
  head.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return head;
}

// Runs in order: readability, then a picture signature in the first 16 bytes, then the whole file
// read in 64 KiB chunks looking for a NUL.
void RequireText(const std::string& name) {
  const std::string unreadable = WhyNotReadable(name);
  if (!unreadable.empty()) throw NamedError(name, unreadable);
  const std::string kind = KindOfContent(HeadOf(name, 16));
  if (!kind.empty())
    throw NamedError(name, "文字絵のテキストではありません（" + kind + " 画像です）");
  InputFile file(FromArg(name));
  std::string buffer(1 << 16, '\0');
  // find returns the first NUL in the whole buffer, so it lies below got exactly when the new
  // bytes hold one. Stale bytes past got from the zero fill or an earlier chunk are ignored.
  for (size_t got; (got = file.Read(buffer.data(), buffer.size())) > 0;)
    if (buffer.find('\0', 0) < got)
      throw NamedError(name, "文字絵のテキストではありません（NUL バイトを含みます）");
}

// The name stays in the bytes FromArg gives, and only the separator and the reason go through
// Cp932NameFromUtf8.
Error NamedError(const std::string& name, std::string_view reason) {
  return Error(FromArg(name) + Cp932NameFromUtf8(": " + std::string(reason)));
}

// Readability is checked again after the failure, so a missing or forbidden file is reported as
// such rather than with the loader's message.
Error PictureFailure(const std::string& picture, const Error& failure) {
  const std::string unreadable = WhyNotReadable(picture);
  if (!unreadable.empty()) return NamedError(picture, unreadable);
  return NamedError(picture, PictureReason(picture, failure.Utf8()));
}

// On failure, a reason from WhyNotWritable is appended to the error. Without one, an error whose
// message lacks the name is rethrown as NAME: message, and one that already contains the name is
// rethrown unchanged.
void WritingNamed(const std::string& name, const std::function<void()>& write) {
  try {
    write();
  } catch (const Error& e) {
    const std::string why = WhyNotWritable(name);
    if (!why.empty()) throw WithReason(e, why);
    if (e.Message().find(FromArg(name)) == Bytes::npos) throw NamedError(name, e.Utf8());
    throw;
  }
}

void MakeFoldersNamed(const std::string& name) {
  try {
    MakeFolders(FromArg(name));
  } catch (const Error& e) {
    const std::string why = WhyNoFolder(name);
    // When WhyNoFolder finds nothing, the original error is rethrown as it is.
    if (why.empty()) throw;
    throw WithReason(e, why);
  }
}

std::string Printable(std::string_view utf8) {
  std::string shown;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    // A C1 control is encoded in UTF-8 as the byte 0xC2 followed by 0x80..0x9F. It becomes a
    // single ? and both bytes are skipped: i += 1 here, plus the loop's increment.
    const bool c1 = c == 0xC2 && i + 1 < utf8.size() &&
                    static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
    // Newline is kept. Other C0 bytes, DEL and C1 controls each become ?.
    if ((c < 0x20 && c != '\n') || c == 0x7F || c1) {
      shown += '?';
      i += c1;
    } else {
      shown += utf8[i];
    }
  }
  return shown;
}

}  // namespace mozaikan::cli
