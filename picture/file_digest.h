// A 128-bit digest of a picture file's bytes, for telling whether the file
// still holds the bytes it held before without keeping them: two different
// contents get the same digest with a chance of about 2^-128. Not for
// secrets (anyone can make two contents collide on purpose).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mozaikan {

using Digest = std::array<uint64_t, 2>;

Digest DigestOf(std::string_view bytes);

}  // namespace mozaikan
