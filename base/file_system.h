// Files by name. Names are CP932 byte strings as the program holds them;
// on this system they are turned into UTF-8 paths ("/" and "\" both separate
// folders). Names without a folder are relative to the working directory.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace mozaikan {

// The operating system's path for a name of the program, and back.
// NameFromOs turns a character CP932 cannot hold into "?", as the window
// lists and shows names; ExactNameFromOs keeps it (see Cp932NameFromUtf8), so
// a name from the command line opens the very file it names.
std::string OsPath(const Bytes& name);
Bytes NameFromOs(std::string_view osPath);
Bytes ExactNameFromOs(std::string_view osPath);

// True when the name is an existing file; false for a missing name or a folder.
// "*" and "?" are taken literally.
bool FileExists(const Bytes& name);

// Which file a name stands for and how it was when looked at: a file that
// was replaced, or written again, since has another stamp.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs;
  }
  bool operator!=(const FileStamp& other) const { return !(*this == other); }
};
// The stamp of an existing file; none for a missing name or a folder.
std::optional<FileStamp> StampOf(const Bytes& name);

// A file open for reading. Raises "ファイル %s は開けません" (the name as given)
// when the name is not a file that can be opened.
class InputFile {
 public:
  explicit InputFile(const Bytes& name);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // The size the file had when it was opened.
  uint64_t Size() const { return size_; }
  // Reads up to n bytes; returns how many were read, 0 at the end.
  size_t Read(char* buffer, size_t n);

 private:
  Bytes name_;
  int fd_ = -1;
  uint64_t size_ = 0;
};

// Reads a whole file of at most maxBytes; a longer file raises the error
// tooLarge makes (only then: a message takes time to make) before anything
// is read.
std::string ReadWholeFile(const Bytes& name, uint64_t maxBytes,
                          const std::function<Error()>& tooLarge);

// Makes the folder and the folders above it that are missing. Raises
// "フォルダ %s を作成できません" when one cannot be made or the name is a file.
void MakeFolders(const Bytes& name);

// Writes a file so that it is either wholly replaced or left as it was: the
// bytes go to a temporary file in the same folder, which is flushed to disk and
// then renamed over the target. Raises "ファイル %s を作成できません" when the
// file cannot be created and "ストリームへの書き込みエラー" when writing fails;
// either way the old file stays whole and no temporary file is left.
void WriteFileAtomically(const Bytes& name, std::string_view data);
// The same for data in parts, written one after the other.
void WriteFileAtomically(const Bytes& name, const std::vector<std::string_view>& data);

// Before a file is replaced: its bytes are copied, the crash-safe way, to the
// backup name, replacing the backup before it (one generation is kept). A
// missing file has nothing to keep. Raises the errors of reading the file
// (at most maxBytes, else tooLarge) and of writing the backup.
void KeepBackup(const Bytes& name, const Bytes& backup, uint64_t maxBytes, const Error& tooLarge);

}  // namespace mozaikan
