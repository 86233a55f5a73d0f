// Fixtures of the picture-format tests: pictures encoded by Qt's writers, and
// Exif orientation tags written into JPEG, PNG and hand-made TIFF files.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cstdint>
#include <string>

namespace mozaikan::test {

// The file Qt's writer makes of the picture; quality 100 makes WebP lossless.
inline std::string Encoded(const QImage& picture, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  if (!writer.write(picture)) return std::string();
  return bytes.toStdString();
}

// Unsigned integers of either byte order appended to a string.
struct Packer {
  bool bigEndian = false;
  std::string out;

  void Put(uint64_t v, int size) {
    for (int i = 0; i < size; ++i) {
      const int shift = 8 * (bigEndian ? size - 1 - i : i);
      out.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
  }
  // A classic TIFF directory entry; a SHORT value sits in the first two bytes.
  void Entry(uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
    Put(tag, 2), Put(type, 2), Put(count, 4);
    if (type == 3 && count == 1)
      Put(value, 2), Put(0, 2);
    else
      Put(value, 4);
  }
};

// TIFF-structured Exif data whose first directory holds the orientation only.
inline std::string ExifTiff(int orientation, bool bigEndian = false) {
  Packer p{bigEndian, bigEndian ? "MM" : "II"};
  p.Put(42, 2), p.Put(8, 4), p.Put(1, 2);
  p.Entry(0x0112, 3, 1, static_cast<uint32_t>(orientation));
  p.Put(0, 4);
  return p.out;
}

// The JPEG file with an Exif APP1 segment after its start marker.
inline std::string WithJpegExif(std::string jpeg, const std::string& exif) {
  const std::string body = std::string("Exif\0\0", 6) + exif;
  const size_t length = body.size() + 2;
  const std::string segment = std::string("\xFF\xE1") + static_cast<char>(length >> 8) +
                              static_cast<char>(length & 0xFF) + body;
  return jpeg.insert(2, segment);
}

inline uint32_t Crc32(const std::string& data) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char c : data) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The PNG file with an eXIf chunk right after its header chunk.
inline std::string WithPngExif(std::string png, const std::string& exif) {
  Packer p{true, std::string()};
  p.Put(exif.size(), 4);
  const std::string typed = "eXIf" + exif;
  p.out += typed;
  p.Put(Crc32(typed), 4);
  return png.insert(8 + 25, p.out);  // signature, then IHDR: 13 bytes and 12 around them
}

// An uncompressed 8-bit RGB TIFF file of the picture with the orientation tag.
inline std::string Tiff(const QImage& picture, int orientation, bool bigEndian = false) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  const uint32_t w = static_cast<uint32_t>(rgb.width()), h = static_cast<uint32_t>(rgb.height());
  constexpr uint32_t kEntries = 11, kBitsAt = 8 + 2 + kEntries * 12 + 4, kPixelsAt = kBitsAt + 6;
  Packer p{bigEndian, bigEndian ? "MM" : "II"};
  p.Put(42, 2), p.Put(8, 4), p.Put(kEntries, 2);
  p.Entry(256, 4, 1, w);          // width
  p.Entry(257, 4, 1, h);          // height
  p.Entry(258, 3, 3, kBitsAt);    // bits per sample: 8, 8, 8
  p.Entry(259, 3, 1, 1);          // no compression
  p.Entry(262, 3, 1, 2);          // RGB
  p.Entry(273, 4, 1, kPixelsAt);  // the one strip
  p.Entry(274, 3, 1, static_cast<uint32_t>(orientation));
  p.Entry(277, 3, 1, 3);          // samples per pixel
  p.Entry(278, 4, 1, h);          // rows per strip
  p.Entry(279, 4, 1, w * h * 3);  // strip bytes
  p.Entry(284, 3, 1, 1);          // samples interleaved
  p.Put(0, 4);
  p.Put(8, 2), p.Put(8, 2), p.Put(8, 2);
  for (uint32_t y = 0; y < h; ++y)
    p.out.append(reinterpret_cast<const char*>(rgb.constScanLine(static_cast<int>(y))), 3 * w);
  return p.out;
}

}  // namespace mozaikan::test

namespace mozaikan::test {

// A GIF file of an 8-bit indexed picture (at most 256 colours), its pixels
// stored as plain 9-bit codes with a clear code often enough that the code
// width never grows. transparent is the index shown as transparent, or -1.
inline std::string Gif(const QImage& indexed, int transparent = -1) {
  Packer p;
  p.out = "GIF89a";
  p.Put(indexed.width(), 2), p.Put(indexed.height(), 2);
  p.out += std::string("\xF7\0\0", 3);  // a global table of 256 colours
  QVector<QRgb> colours = indexed.colorTable();
  colours.resize(256);
  for (const QRgb c : colours) p.Put(qRed(c), 1), p.Put(qGreen(c), 1), p.Put(qBlue(c), 1);
  if (transparent >= 0)
    p.out += std::string("\x21\xF9\x04\x01\0\0", 6) + static_cast<char>(transparent) + '\0';
  p.out += ',';
  p.Put(0, 2), p.Put(0, 2), p.Put(indexed.width(), 2), p.Put(indexed.height(), 2);
  p.out += std::string("\0\x08", 2);  // no local table; codes start at 8 bits + 1
  std::string codes;
  uint32_t bits = 0;
  int count = 0;
  auto code = [&](uint32_t c) {
    bits |= c << count;
    for (count += 9; count >= 8; count -= 8, bits >>= 8) codes.push_back(static_cast<char>(bits));
  };
  int sinceClear = 0;
  for (int y = 0; y < indexed.height(); ++y)
    for (int x = 0; x < indexed.width(); ++x) {
      if (sinceClear++ % 200 == 0) code(256);
      code(indexed.constScanLine(y)[x]);
    }
  code(257);
  if (count > 0) codes.push_back(static_cast<char>(bits));
  for (size_t at = 0; at < codes.size(); at += 255) {
    const std::string block = codes.substr(at, 255);
    p.out += static_cast<char>(block.size()) + block;
  }
  p.out += std::string("\0;", 2);
  return p.out;
}

}  // namespace mozaikan::test
