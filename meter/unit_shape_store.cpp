/*
 * Keeps drawn unit lattices between runs, one file per key in the user's cache folder.
 * ShapeStoreKey hashes the drawing's version, the font file's path, face index, size and
 * modification time, and every unit with its row, so a change to any of them leads to another file
 * name. A file holds the magic, the key and the unit count, then the floats of the lattices.
 * LoadStoredShapes accepts a file only when its size, magic, key and count all agree and every
 * value lies in 0 to 1; StoreShapes writes atomically and ignores failures. Without a cache
 * folder, nothing is loaded or stored.
 */
#include "meter/unit_shape_store.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/error.h"
#include "base/file_system.h"
#include "meter/measuring_font.h"
#include "table/unit_shapes.h"

namespace mozaikan {
namespace {

// Raised whenever the drawing of the lattices changes (unit_lattices.cpp).
constexpr char kDrawing[] = "mozaikan unit shapes 1";
constexpr char kMagic[8] = {'M', 'Z', 'K', 'S', 'H', 'A', 'P', 'E'};
// The header is 8 + 8 + 8 = 24 bytes, so a file of n units is 24 + n * kUnitBytes bytes.
constexpr size_t kHeader = sizeof kMagic + sizeof(uint64_t) + sizeof(uint64_t);
constexpr size_t kUnitBytes = UnitShapes::kPoints * sizeof(float);

// FNV-1a over everything the shapes depend on.
class Hash {
 public:
  void Add(std::string_view bytes) {
    // Each byte is XORed in, then multiplied by the prime; the extra byte after a field makes a
    // byte moved from one field to the next change the value.
    for (const char c : bytes) value_ = (value_ ^ static_cast<unsigned char>(c)) * 1099511628211u;
    value_ = (value_ ^ 0xFF) * 1099511628211u;  // ends the field
  }
  // Numbers go in as decimal text, so they end their field the same way.
  void Add(int64_t number) { Add(std::to_string(number)); }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037u;
};

std::string Folder() {
  // XDG_CACHE_HOME comes first, then HOME/.cache; both unset or empty give the empty folder that
  // disables the store.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
    return std::string(cache) + "/mozaikan";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.cache/mozaikan";
  return std::string();
}

std::string FileOf(uint64_t key) {
  // "/unit-shapes-", 16 hex digits and ".bin" take 33 characters with the null, within the 40.
  char name[40];
  std::snprintf(name, sizeof name, "/unit-shapes-%016llx.bin",
                static_cast<unsigned long long>(key));
  return Folder() + name;
}

void PutNumber(std::string& out, uint64_t number) {
  char bytes[sizeof number];
  // In the machine's own byte order, as NumberAt reads it back.
  std::memcpy(bytes, &number, sizeof number);
  out.append(bytes, sizeof bytes);
}

uint64_t NumberAt(std::string_view bytes, size_t at) {
  uint64_t number = 0;
  std::memcpy(&number, bytes.data() + at, sizeof number);
  return number;
}

}  // namespace

std::optional<uint64_t> ShapeStoreKey(const MeasuringFont& font, const std::vector<Bytes>& units,
                                      const std::vector<int>& rows) {
  struct stat st;
  // A font file that cannot be examined gives no key, so the shapes are drawn and not stored.
  if (::stat(font.file.c_str(), &st) != 0) return std::nullopt;
  Hash hash;
  hash.Add(kDrawing);
  hash.Add(font.file);
  hash.Add(int64_t{font.index});
  hash.Add(static_cast<int64_t>(st.st_size));
  // Seconds and nanoseconds both, so replacing the font file changes the key.
  hash.Add(static_cast<int64_t>(st.st_mtim.tv_sec));
  hash.Add(static_cast<int64_t>(st.st_mtim.tv_nsec));
  for (size_t u = 0; u < units.size(); ++u) {
    hash.Add(units[u]);
    // A unit without a row hashes as row -1.
    hash.Add(int64_t{u < rows.size() ? rows[u] : -1});
  }
  return hash.Value();
}

std::string StoredShapesBytes(uint64_t key, const std::vector<float>& ink) {
  std::string out(kMagic, sizeof kMagic);
  PutNumber(out, key);
  PutNumber(out, ink.size() / UnitShapes::kPoints);
  out.append(reinterpret_cast<const char*>(ink.data()), ink.size() * sizeof(float));
  return out;
}

std::optional<std::vector<float>> ParseStoredShapes(std::string_view bytes, uint64_t key,
                                                    size_t units) {
  // Checking the size first keeps every later read inside the bytes.
  if (bytes.size() != kHeader + units * kUnitBytes) return std::nullopt;
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
  if (NumberAt(bytes, sizeof kMagic) != key) return std::nullopt;
  if (NumberAt(bytes, sizeof kMagic + sizeof key) != units) return std::nullopt;
  std::vector<float> ink(units * UnitShapes::kPoints);
  if (!ink.empty()) std::memcpy(ink.data(), bytes.data() + kHeader, ink.size() * sizeof(float));
  for (const float v : ink)
    if (!(v >= 0 && v <= 1)) return std::nullopt;  // also NaN
  return ink;
}

std::optional<std::vector<float>> LoadStoredShapes(uint64_t key, size_t units) {
  const std::string folder = Folder();
  if (folder.empty()) return std::nullopt;
  const std::string path = FileOf(key);
  // Only a file of exactly the expected size is read.
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  // The size from the file system is checked before any reading, so a file of any other size is
  // never read.
  if (error || size != kHeader + units * kUnitBytes) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::string bytes(static_cast<size_t>(size), '\0');
  if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return ParseStoredShapes(bytes, key, units);
}

void StoreShapes(uint64_t key, const std::vector<float>& ink) {
  const std::string folder = Folder();
  if (folder.empty()) return;
  std::error_code error;
  // Existing folders are no error; only a failure to create one skips storing.
  std::filesystem::create_directories(folder, error);
  if (error) return;
  try {
    WriteFileAtomically(NameFromOs(FileOf(key)), StoredShapesBytes(key, ink));
  } catch (const Error&) {
    // A cache that cannot be written costs only the time of drawing again.
  }
}

}  // namespace mozaikan
