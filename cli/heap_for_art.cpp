#include "cli/heap_for_art.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace mozaikan::cli {
namespace {

// Below this the art takes its pages as it goes.
constexpr size_t kLeastBytes = size_t{8} << 20;
// A huge page of x86-64 and of most 64-bit systems.
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
// The most room taken at once: M_MMAP_THRESHOLD goes up to 32 MB on a
// 64-bit system and must be above the room with its chunk's header.
constexpr size_t kMostRoom = size_t{30} << 20;
constexpr size_t kHeader = size_t{1} << 20;
// The C library's own limits, put back afterwards (mallopt(3)).
constexpr int kDefaultLimit = 128 * 1024;
// A line's allocation beyond its bytes: its header and the string.
constexpr size_t kLineBytes = 48;

}  // namespace

size_t ArtBytes(int64_t width, int64_t height, int32_t blockSize) {
  if (width <= 0 || height <= 0 || blockSize <= 0) return 0;
  const auto cols = static_cast<size_t>(width / blockSize);
  const auto lines = static_cast<size_t>(height / blockSize);
  return lines * (2 * cols + kLineBytes);
}

#if defined(__GLIBC__) && defined(__linux__)

HeapForArt::HeapForArt(size_t bytes) {
  if (bytes < kLeastBytes) return;
  // Taken from the heap itself (not a mapping of its own) and kept there
  // when freed, so that the lines are cut from it; the C library takes at
  // most kMostRoom so, and the rest of a larger art comes as it goes.
  const size_t room = std::min(bytes, kMostRoom);
  if (!mallopt(M_MMAP_THRESHOLD, static_cast<int>(room + kHeader))) return;
  readied_ = true;
  if (!mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * room))) return;
  void* taken = std::malloc(room);
  if (!taken) return;
  const auto start = (reinterpret_cast<uintptr_t>(taken) + kHugePage - 1) & ~(kHugePage - 1);
  const auto end = (reinterpret_cast<uintptr_t>(taken) + room) & ~(kHugePage - 1);
  // A wish, which the system may refuse.
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  std::free(taken);
}

HeapForArt::~HeapForArt() {
  if (!readied_) return;
  mallopt(M_MMAP_THRESHOLD, kDefaultLimit);
  mallopt(M_TRIM_THRESHOLD, kDefaultLimit);
}

#else

HeapForArt::HeapForArt(size_t) {}
HeapForArt::~HeapForArt() {}

#endif

}  // namespace mozaikan::cli
