// The block structure of a GIF file, walked without decoding any pixels: how
// many of its frames are whole, and whether it is cut short before its end.
// The toolkit's reader decodes a frame cut short (or a missing one) without a
// word, so this tells a broken animation from a short one.
#pragma once

#include <string_view>

namespace mozaikan {

struct GifStructure {
  int wholeFrames = 0;    // frames whose every block is there
  bool complete = false;  // the trailer is reached
};

GifStructure WalkGif(std::string_view data);

}  // namespace mozaikan
