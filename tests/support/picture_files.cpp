/*
 * Builds picture files in memory as byte strings for the tests: BMP in several bit depths and
 * compressions, JPEG through EncodeJpeg on a QImage, and a single-colour ICO. Put16 and Put32
 * write every header field little-endian. Bmp fixes the palette first, then packs the rows,
 * bottom-up unless topDown, and only then writes the headers, whose pixel offset depends on the
 * palette size and on the masks.
 */
#include "tests/support/picture_files.h"

namespace mozaikan::test {
namespace {

// Low byte first, as BMP and ICO headers store their fields; only v's low 16 bits are written.
void Put16(std::string& s, uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

}  // namespace

// At gives 0xRRGGBB; OR-ing in 0xFF000000 makes it an opaque QRgb.
QImage Picture::ToImage() const {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, 0xFF000000u | At(x, y));
  return image;
}

std::string Bmp(const Picture& pic, BmpKind kind, bool topDown) {
  const bool grey = kind == BmpKind::Grey8;
  std::vector<uint32_t> palette;
  if (grey)
    for (uint32_t i = 0; i < 256; ++i) palette.push_back(i * 0x010101u);
  // For grey, the green byte is the index, since the ramp entry i is i * 0x010101. Otherwise it
  // searches the palette linearly and appends any unseen colour.
  auto indexOf = [&palette, grey](uint32_t rgb) {
    if (grey) return (rgb >> 8) & 0xFF;
    for (size_t i = 0; i < palette.size(); ++i)
      if (palette[i] == rgb) return static_cast<uint32_t>(i);
    palette.push_back(rgb);
    return static_cast<uint32_t>(palette.size() - 1);
  };
  int bits = 24;
  uint32_t compression = 0;
  switch (kind) {
    case BmpKind::Bits1:
      bits = 1;
      break;
    case BmpKind::Bits4:
      bits = 4;
      break;
    case BmpKind::Rle4:
      bits = 4, compression = 2;
      break;
    case BmpKind::Bits8:
    case BmpKind::Grey8:
      bits = 8;
      break;
    case BmpKind::Rle8:
      bits = 8, compression = 1;
      break;
    case BmpKind::Bits16:
      bits = 16;
      break;
    case BmpKind::Bits16Masks565:
      bits = 16, compression = 3;
      break;
    case BmpKind::Bits24:
      bits = 24;
      break;
    case BmpKind::Bits32:
      bits = 32;
      break;
  }
  // Indexing every pixel before any row is packed numbers the palette in the picture's own pixel
  // order, whatever order the rows are stored in.
  for (uint32_t rgb : pic.pixels) indexOf(rgb);
  std::string pixels;
  for (int k = 0; k < pic.height; ++k) {
    // A top-down file has a negative height in the header, written below.
    const int y = topDown ? k : pic.height - 1 - k;
    std::string row;
    if (compression == 1 || compression == 2) {
      // Runs of one colour; each row ends with the end-of-line code.
      for (int x = 0; x < pic.width;) {
        // A run's count is one byte, so runs stop at 255: 300 pixels of one colour become runs of
        // 255 and 45.
        int n = 1;
        while (x + n < pic.width && n < 255 && pic.At(x + n, y) == pic.At(x, y)) ++n;
        const uint32_t index = indexOf(pic.At(x, y));
        row.push_back(static_cast<char>(n));
        // RLE4 puts the index in both nibbles, so the run alternates one colour with itself.
        row.push_back(static_cast<char>(compression == 1 ? index : (index << 4) | index));
        x += n;
      }
      row += std::string("\0\0", 2);
      pixels += row;
      continue;
    }
    uint32_t acc = 0;
    int accBits = 0;
    for (int x = 0; x < pic.width; ++x) {
      const uint32_t rgb = pic.At(x, y);
      const uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
      if (bits <= 8) {
        // Sub-byte pixels fill each byte from its high bits; with 1 bit, eight pixels make one
        // byte.
        acc = (acc << bits) | indexOf(rgb);
        accBits += bits;
        if (accBits == 8) row.push_back(static_cast<char>(acc)), acc = 0, accBits = 0;
      } else if (bits == 16) {
        // With masks the layout is 5-6-5, otherwise 5-5-5: white becomes 0xFFFF and 0x7FFF
        // respectively.
        Put16(row, compression == 3 ? ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)
                                    : ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
      } else {
        row.push_back(static_cast<char>(b)), row.push_back(static_cast<char>(g)),
            row.push_back(static_cast<char>(r));
        if (bits == 32) row.push_back('\0');
      }
    }
    // A partial last byte is shifted up so that its first pixel stays leftmost; each row is then
    // padded to 4 bytes.
    if (accBits > 0) row.push_back(static_cast<char>(acc << (8 - accBits)));
    while (row.size() % 4 != 0) row.push_back('\0');
    pixels += row;
  }
  // The end-of-bitmap code follows the last row's end-of-line code.
  if (compression == 1 || compression == 2) pixels += std::string("\0\1", 2);

  const uint32_t colours = bits <= 8 ? (1u << bits) : 0;
  const uint32_t masks = compression == 3 ? 12 : 0;
  // 14-byte file header, 40-byte info header, 12 bytes of masks, 4 per palette entry: at 8 bits,
  // 14 + 40 + 1024 = 1078.
  const uint32_t offset = 14 + 40 + masks + 4 * colours;
  std::string file = "BM";
  Put32(file, offset + static_cast<uint32_t>(pixels.size()));
  Put32(file, 0);
  Put32(file, offset);
  Put32(file, 40);
  Put32(file, static_cast<uint32_t>(pic.width));
  Put32(file, static_cast<uint32_t>(topDown ? -pic.height : pic.height));
  Put16(file, 1);
  Put16(file, static_cast<uint32_t>(bits));
  Put32(file, compression);
  Put32(file, static_cast<uint32_t>(pixels.size()));
  Put32(file, 2835), Put32(file, 2835), Put32(file, colours), Put32(file, 0);
  if (compression == 3) Put32(file, 0xF800), Put32(file, 0x07E0), Put32(file, 0x001F);
  for (uint32_t i = 0; i < colours; ++i) {
    const uint32_t rgb = i < palette.size() ? palette[i] : 0;
    file.push_back(static_cast<char>(rgb & 0xFF));
    file.push_back(static_cast<char>((rgb >> 8) & 0xFF));
    file.push_back(static_cast<char>(rgb >> 16));
    file.push_back('\0');
  }
  return file + pixels;
}

std::string Jpeg(const Picture& pic, JpegKind kind, JpegOptions options) {
  JpegLayout layout;
  layout.channels = kind;
  layout.quality = options.quality;
  layout.progressive = options.progressive;
  layout.fullChroma = !options.subsampled;
  return EncodeJpeg(pic.ToImage(), layout);
}

// A one-image ICO; the stored height is doubled because the colour rows are followed by mask rows.
std::string Icon(int width, int height, uint32_t rgb) {
  std::string image;
  Put32(image, 40);
  Put32(image, static_cast<uint32_t>(width));
  Put32(image, static_cast<uint32_t>(2 * height));  // colour rows, then mask rows
  Put16(image, 1);
  Put16(image, 32);
  for (int i = 0; i < 6; ++i) Put32(image, 0);
  for (int i = 0; i < width * height; ++i) Put32(image, 0xFF000000u | rgb);
  // Mask rows are padded to 32 bits and all zero: a width of 16 gives 4 bytes a row.
  const int maskStride = ((width + 31) / 32) * 4;
  image += std::string(static_cast<size_t>(maskStride) * height, '\0');
  std::string file;
  Put16(file, 0), Put16(file, 1), Put16(file, 1);
  file.push_back(static_cast<char>(width)), file.push_back(static_cast<char>(height));
  file.push_back('\0'), file.push_back('\0');
  Put16(file, 1), Put16(file, 32);
  Put32(file, static_cast<uint32_t>(image.size()));
  // The image data starts after the 6-byte directory header and its one 16-byte entry.
  Put32(file, 6 + 16);
  return file + image;
}

}  // namespace mozaikan::test
