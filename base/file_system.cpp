/*
 * Maps the program's CP932 names onto system calls, turning each name into a UTF-8 path through
 * OsPath. Reading checks that the name is a regular file. Writing goes through a temporary file in
 * the target's folder, registered with TemporaryName; the file is synced, renamed over the target,
 * and then the folder is synced. A character device or a FIFO is written in place instead.
 * KeepBackup reads the whole old file and writes it atomically under the backup name.
 */
#include "base/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "base/cp932.h"
#include "base/error.h"
#include "base/temporary_files.h"

namespace mozaikan {
namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A symbolic link is replaced by writing to what it points at.
std::string ResolveLink(const std::string& path) {
  struct stat st;
  // Only a link is resolved. When realpath fails, as for a link whose target is missing, the
  // link's own path is kept, and the rename later replaces the link itself.
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

mode_t NewFileMode() {
  // umask can only be read by setting it, so it is set to 0 and put straight back. With a mask of
  // 022, a new file gets 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const std::vector<std::string_view>& parts) {
  for (std::string_view data : parts) {
    while (!data.empty()) {
      // write may take fewer bytes than asked; the rest goes in the next round, and an interrupted
      // call is retried.
      const ssize_t n = write(fd, data.data(), data.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      data.remove_prefix(static_cast<size_t>(n));
    }
  }
  return true;
}

void WriteToDevice(const Bytes& name, const std::string& path,
                   const std::vector<std::string_view>& data) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) throw FileCreateError(name);
  const bool written = WriteAll(fd, data);
  if (close(fd) != 0 || !written) throw WriteError();
}

}  // namespace

std::string OsPath(const Bytes& name) { return Utf8FromCp932Name(name); }

Bytes NameFromOs(std::string_view osPath) { return Cp932FromUtf8(osPath); }

Bytes ExactNameFromOs(std::string_view osPath) { return Cp932NameFromUtf8(osPath); }

bool FileExists(const Bytes& name) { return StampOf(name).has_value(); }

std::optional<FileStamp> StampOf(const Bytes& name) {
  struct stat st;
  if (name.empty() || stat(OsPath(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return std::nullopt;
  FileStamp stamp;
  stamp.device = static_cast<uint64_t>(st.st_dev);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<uint64_t>(st.st_size);
  stamp.modifiedNs = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}

InputFile::InputFile(const Bytes& name) : name_(name) {
  struct stat st;
  const std::string path = OsPath(name);
  // Checking the kind before open keeps a folder or a FIFO from being opened at all. The fstat
  // after open checks again, in case the name was replaced in between.
  if (name.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    throw FileOpenError(name);
  fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0 || fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd_ >= 0) close(fd_);
    throw FileOpenError(name);
  }
  size_ = static_cast<uint64_t>(st.st_size);
}

InputFile::~InputFile() {
  if (fd_ >= 0) close(fd_);
}

size_t InputFile::Read(char* buffer, size_t n) {
  for (;;) {
    const ssize_t got = read(fd_, buffer, n);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) throw FileOpenError(name_);
  }
}

std::string ReadWholeFile(const Bytes& name, uint64_t maxBytes, const Error& tooLarge) {
  InputFile file(name);
  if (file.Size() > maxBytes) throw tooLarge;
  // The buffer is sized from the size at open time. A file that shrinks meanwhile ends at a 0 read
  // and the buffer is trimmed; bytes added later are not read.
  std::string data(static_cast<size_t>(file.Size()), '\0');
  size_t have = 0;
  while (have < data.size()) {
    const size_t got = file.Read(&data[have], data.size() - have);
    if (got == 0) break;
    have += got;
  }
  data.resize(have);
  return data;
}

void MakeFolders(const Bytes& name) {
  const std::string path = OsPath(name);
  struct stat st;
  // Each prefix up to a "/" is made in turn. The search starts at 1 so that a leading "/" gives no
  // empty prefix: a/b/c makes a, then a/b, then a/b/c.
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string folder = path.substr(0, end);
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) throw FolderCreateError(name);
    if (end == std::string::npos) break;
  }
  // mkdir also returns EEXIST when the name is a file, so the full path is checked to be a folder.
  if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw FolderCreateError(name);
}

void WriteFileAtomically(const Bytes& name, std::string_view data) {
  WriteFileAtomically(name, std::vector<std::string_view>{data});
}

void WriteFileAtomically(const Bytes& name, const std::vector<std::string_view>& data) {
  if (name.empty()) throw FileCreateError(name);
  const std::string target = ResolveLink(OsPath(name));
  const std::string base = BaseOf(target);
  if (base.empty() || base == "." || base == "..") throw FileCreateError(name);

  struct stat st;
  mode_t mode = NewFileMode();
  if (stat(target.c_str(), &st) == 0) {
    // A device or a pipe (/dev/null, a FIFO) takes the bytes as they come:
    // there is no file to replace.
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return WriteToDevice(name, target, data);
    if (!S_ISREG(st.st_mode) || access(target.c_str(), W_OK) != 0) throw FileCreateError(name);
    mode = st.st_mode & 07777;
  }

  const std::string folder = FolderOf(target);
  const std::string pattern = folder + "/." + base + ".tmp-XXXXXX";
  if (!TemporaryName::Fits(pattern)) throw FileCreateError(name);
  // Named where a signal that ends the program finds it and removes it.
  TemporaryName temp(pattern);
  const int fd = mkostemp(temp.Name(), O_CLOEXEC);
  if (fd < 0) throw FileCreateError(name);

  // fchmod gives the temporary file the mode chosen above. It is fsynced before the rename so that
  // the name never points at bytes not yet on disk.
  const bool written = fchmod(fd, mode) == 0 && WriteAll(fd, data) && fsync(fd) == 0;
  if (close(fd) != 0 || !written) {
    unlink(temp.Name());
    throw WriteError();
  }
  if (rename(temp.Name(), target.c_str()) != 0) {
    unlink(temp.Name());
    throw FileCreateError(name);
  }
  const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    // Syncing the folder makes the rename itself last across a crash. The target is already
    // replaced by then, so a failure here is not raised.
    fsync(dirFd);
    close(dirFd);
  }
}

void KeepBackup(const Bytes& name, const Bytes& backup, uint64_t maxBytes, const Error& tooLarge) {
  if (!FileExists(name)) return;
  WriteFileAtomically(backup, ReadWholeFile(name, maxBytes, tooLarge));
}

}  // namespace mozaikan
