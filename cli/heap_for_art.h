// Room for a large art before it is made. The art of a large picture at one
// character a pixel is tens of megabytes of lines, each its own allocation;
// taking that memory from the system a page (4 KB) at a time costs more
// time than converting the pixels. While a HeapForArt lives, the C library's
// heap holds that much ready, and the system backs it with huge pages where
// it can. Only the memory's layout changes, never what is made.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mozaikan::cli {

class HeapForArt {
 public:
  // Readies room for bytes of art; nothing for a small art, or where the C
  // library or the system cannot.
  explicit HeapForArt(size_t bytes);
  // The heap's limits as they were; the room is given back when freed.
  ~HeapForArt();
  HeapForArt(const HeapForArt&) = delete;
  HeapForArt& operator=(const HeapForArt&) = delete;

 private:
  bool readied_ = false;
};

// The bytes of a picture's art: two a cell and a line's own bookkeeping.
size_t ArtBytes(int64_t width, int64_t height, int32_t blockSize);

}  // namespace mozaikan::cli
