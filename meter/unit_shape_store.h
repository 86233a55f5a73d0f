// The units' shapes kept between runs. Drawing every unit of a table in the
// meter's font costs more than the rest of a conversion of 80 columns, so the
// lattices are stored in the user's cache folder ($XDG_CACHE_HOME, else
// ~/.cache, then mozaikan/), one file for each font file and set of units,
// named by a hash of what they were drawn from: the font file's path, face,
// size and time of change, the drawing's own version, and every unit with its
// row. A file that is missing, of another size or holding anything but inks
// from 0 to 1 is not used; the shapes are drawn again and stored anew. A
// cache folder that cannot be written only costs the time of drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace mozaikan {

struct MeasuringFont;

// What the shapes of these units in this font were drawn from, as one
// number; nothing when the font file cannot be looked at.
std::optional<uint64_t> ShapeStoreKey(const MeasuringFont& font, const std::vector<Bytes>& units,
                                      const std::vector<int>& rows);

// A stored file's bytes for units' inks (UnitShapes::kPoints a unit), and
// back: the inks of `units` units when the bytes are such a file of that key.
std::string StoredShapesBytes(uint64_t key, const std::vector<float>& ink);
std::optional<std::vector<float>> ParseStoredShapes(std::string_view bytes, uint64_t key,
                                                    size_t units);

// The stored inks for the key, or nothing; storing fails silently.
std::optional<std::vector<float>> LoadStoredShapes(uint64_t key, size_t units);
void StoreShapes(uint64_t key, const std::vector<float>& ink);

}  // namespace mozaikan
