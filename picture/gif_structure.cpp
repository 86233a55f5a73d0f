#include "picture/gif_structure.h"

namespace mozaikan {
namespace {

// Skips a colour table of the size the flags give, when they say it is there.
bool SkipColourTable(std::string_view data, size_t& at, unsigned char flags) {
  if (!(flags & 0x80)) return true;
  at += 3 * (size_t{2} << (flags & 7));
  return at <= data.size();
}

// Skips data sub-blocks up to and with the empty one that ends them.
bool SkipSubBlocks(std::string_view data, size_t& at) {
  while (at < data.size()) {
    const auto size = static_cast<unsigned char>(data[at]);
    at += 1 + size;
    if (size == 0) return at <= data.size();
  }
  return false;
}

}  // namespace

GifStructure WalkGif(std::string_view data) {
  GifStructure gif;
  size_t at = 13;  // signature and screen descriptor
  if (data.size() < at || !SkipColourTable(data, at, static_cast<unsigned char>(data[10])))
    return gif;
  while (at < data.size()) {
    const char block = data[at++];
    if (block == ';') {
      gif.complete = true;
      return gif;
    }
    if (block == '!') {  // an extension: its label, then sub-blocks
      if (++at > data.size() || !SkipSubBlocks(data, at)) return gif;
    } else if (block == ',') {  // a frame: its descriptor, colours, code size, data
      at += 9;
      if (at > data.size() ||
          !SkipColourTable(data, at, static_cast<unsigned char>(data[at - 1])) ||
          ++at > data.size() || !SkipSubBlocks(data, at))
        return gif;
      ++gif.wholeFrames;
    } else {
      return gif;  // not a block of GIF
    }
  }
  return gif;
}

}  // namespace mozaikan
