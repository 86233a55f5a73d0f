#include "picture/exif_orientation.h"

#include <cstdint>

namespace mozaikan {
namespace {

constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kShortType = 3;

// Reads unsigned integers of either byte order at offsets checked against the
// end of the data; a read past the end sets ok to false and gives 0.
class Reader {
 public:
  Reader(std::string_view data, bool bigEndian) : data_(data), bigEndian_(bigEndian) {}

  uint64_t Read(uint64_t at, int size) {
    if (at > data_.size() || static_cast<uint64_t>(size) > data_.size() - at) {
      ok = false;
      return 0;
    }
    uint64_t value = 0;
    for (int i = 0; i < size; ++i) {
      const uint64_t byte = static_cast<unsigned char>(data_[at + i]);
      value |= bigEndian_ ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
    }
    return value;
  }

  bool ok = true;

 private:
  std::string_view data_;
  bool bigEndian_;
};

uint32_t BigEndian32(std::string_view data, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(data[at + i]);
  return value;
}

}  // namespace

int TiffOrientation(std::string_view tiff) {
  if (tiff.size() < 8) return 1;
  const bool bigEndian = tiff.substr(0, 2) == "MM";
  if (!bigEndian && tiff.substr(0, 2) != "II") return 1;
  Reader in(tiff, bigEndian);
  const uint64_t version = in.Read(2, 2);
  if (version != 42 && version != 43) return 1;
  // Classic TIFF: 2-byte entry count, 12-byte entries with a 4-byte count;
  // BigTIFF: 8-byte entry count, 20-byte entries with an 8-byte count.
  const bool big = version == 43;
  const uint64_t directory = big ? in.Read(8, 8) : in.Read(4, 4);
  const int countSize = big ? 8 : 2, valueCountSize = big ? 8 : 4;
  const uint64_t entrySize = big ? 20 : 12;
  const uint64_t entries = in.Read(directory, countSize);
  if (!in.ok) return 1;
  // Entries lie inside the data, so their count is bounded by its size.
  for (uint64_t i = 0; i < entries && in.ok; ++i) {
    const uint64_t entry = directory + countSize + i * entrySize;
    if (entry > tiff.size()) break;
    if (in.Read(entry, 2) != kOrientationTag) continue;
    if (in.Read(entry + 2, 2) != kShortType || in.Read(entry + 4, valueCountSize) < 1) return 1;
    const uint64_t value = in.Read(entry + 4 + valueCountSize, 2);
    return in.ok && value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

int JpegOrientation(std::string_view jpeg, bool* cutShort) {
  if (cutShort) *cutShort = false;
  if (jpeg.size() < 2 || jpeg.substr(0, 2) != "\xFF\xD8") return 1;
  auto ranOut = [cutShort] {
    if (cutShort) *cutShort = true;
    return 1;
  };
  size_t at = 2;
  for (;;) {
    if (at + 4 > jpeg.size()) return ranOut();
    if (static_cast<unsigned char>(jpeg[at]) != 0xFF) return 1;
    const unsigned char marker = static_cast<unsigned char>(jpeg[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return 1;  // start of scan, end of image
    const size_t length =
        static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]);
    if (length < 2) return 1;
    if (length > jpeg.size() - at - 2) return ranOut();
    const std::string_view body = jpeg.substr(at + 4, length - 2);
    if (marker == 0xE1 && body.substr(0, 6) == std::string_view("Exif\0\0", 6))
      return TiffOrientation(body.substr(6));
    at += 2 + length;
  }
}

int PngOrientation(std::string_view png) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
  if (png.substr(0, 8) != kSignature) return 1;
  size_t at = 8;
  // Each chunk: 4-byte length, 4-byte type, the data, a 4-byte CRC.
  while (at + 12 <= png.size()) {
    const uint32_t length = BigEndian32(png, at);
    const std::string_view type = png.substr(at + 4, 4);
    if (length > png.size() - at - 12) return 1;
    if (type == "eXIf") return TiffOrientation(png.substr(at + 8, length));
    if (type == "IEND") return 1;
    at += 12 + static_cast<size_t>(length);
  }
  return 1;
}

}  // namespace mozaikan
