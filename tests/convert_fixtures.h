// Fixtures of the conversion tests: a glyph table whose units name their own
// cell, and small BMP, JPEG and icon files written byte by byte.
#pragma once

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>
// clang-format on

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "table/glyph_table.h"

namespace mozaikan::test {

// A table of rows 0 to maxRow whose cell (row, class) holds the single unit
// of the letter 'A' + row followed by the digit of the class: "A0" is row 0,
// class 0; "s8" is row 50, class 8. Every conversion with it is deterministic
// and its output tells the row and class of every cell.
inline GlyphTable LetterTable(int maxRow) {
  GlyphTable table;
  table.MaxRow = maxRow;
  for (int r = 0; r <= maxRow; ++r) {
    table.Densities[r] = r;
    for (int c = 0; c < kBiasClasses; ++c)
      table.Candidates[r][c] = Bytes{static_cast<char>('A' + r), static_cast<char>('0' + c)};
  }
  return table;
}

// The same table as the text of a table file.
inline std::string LetterTableFile(int maxRow) {
  std::string text;
  const GlyphTable table = LetterTable(maxRow);
  for (int r = 0; r <= maxRow; ++r) text += table.FormatRow(r, r) + "\r\n";
  return text;
}

inline std::string Cell(int row, int biasClass) {
  return {static_cast<char>('A' + row), static_cast<char>('0' + biasClass)};
}

// A picture as rows of 0xRRGGBB colours, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  void Set(int x, int y, uint32_t rgb) { pixels[static_cast<size_t>(y) * width + x] = rgb; }
  static Picture Filled(int w, int h, uint32_t rgb) {
    return {w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, rgb)};
  }
  QImage ToImage() const {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) image.setPixel(x, y, 0xFF000000u | At(x, y));
    return image;
  }
};

namespace detail {

inline void Put16(std::string& s, uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

}  // namespace detail

// The pixel layouts a BMP file may have.
enum class BmpKind { Bits1, Bits4, Bits8, Rle4, Rle8, Bits16, Bits16Masks565, Bits24, Bits32 };

// Writes a BMP file of the picture. Palette kinds index the picture's distinct
// colours (at most 2, 16 or 256); 16-bit kinds keep the top 5 (or 6) bits of a
// channel. topDown stores the rows top first (negative height).
inline std::string Bmp(const Picture& pic, BmpKind kind, bool topDown = false) {
  using detail::Put16;
  using detail::Put32;
  std::vector<uint32_t> palette;
  auto indexOf = [&palette](uint32_t rgb) {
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
  for (uint32_t rgb : pic.pixels) indexOf(rgb);
  std::string pixels;
  for (int k = 0; k < pic.height; ++k) {
    const int y = topDown ? k : pic.height - 1 - k;
    std::string row;
    if (compression == 1 || compression == 2) {
      // Runs of one colour; each row ends with the end-of-line code.
      for (int x = 0; x < pic.width;) {
        int n = 1;
        while (x + n < pic.width && n < 255 && pic.At(x + n, y) == pic.At(x, y)) ++n;
        const uint32_t index = indexOf(pic.At(x, y));
        row.push_back(static_cast<char>(n));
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
        acc = (acc << bits) | indexOf(rgb);
        accBits += bits;
        if (accBits == 8) row.push_back(static_cast<char>(acc)), acc = 0, accBits = 0;
      } else if (bits == 16) {
        Put16(row, compression == 3 ? ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)
                                    : ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
      } else {
        row.push_back(static_cast<char>(b)), row.push_back(static_cast<char>(g)),
            row.push_back(static_cast<char>(r));
        if (bits == 32) row.push_back('\0');
      }
    }
    if (accBits > 0) row.push_back(static_cast<char>(acc << (8 - accBits)));
    while (row.size() % 4 != 0) row.push_back('\0');
    pixels += row;
  }
  if (compression == 1 || compression == 2) pixels += std::string("\0\1", 2);

  const uint32_t colours = bits <= 8 ? (1u << bits) : 0;
  const uint32_t masks = compression == 3 ? 12 : 0;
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

// The channels a JPEG file is written with.
enum class JpegKind { Grey, Colour, Cmyk, AdobeCmyk };

struct JpegOptions {
  bool progressive = false;
  bool subsampled = false;  // 2 x 2 chroma subsampling
  int quality = 100;
};

// Writes a JPEG file of the picture, by default baseline at quality 100
// without chroma subsampling, so uniform 8 x 8 blocks come back almost exactly.
// Grey files take the green channel; CMYK files store ink (C = 255 - R, ...,
// K = 0), Adobe CMYK files its inverse, as the programs that write them do.
inline std::string Jpeg(const Picture& pic, JpegKind kind, JpegOptions options = {}) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&cinfo, &out, &outSize);
  cinfo.image_width = static_cast<JDIMENSION>(pic.width);
  cinfo.image_height = static_cast<JDIMENSION>(pic.height);
  const bool cmyk = kind == JpegKind::Cmyk || kind == JpegKind::AdobeCmyk;
  cinfo.input_components = kind == JpegKind::Grey ? 1 : cmyk ? 4 : 3;
  cinfo.in_color_space = kind == JpegKind::Grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  if (cmyk) jpeg_set_colorspace(&cinfo, JCS_CMYK);
  cinfo.write_Adobe_marker = kind == JpegKind::AdobeCmyk ? TRUE : FALSE;
  jpeg_set_quality(&cinfo, options.quality, TRUE);
  for (int c = 0; c < cinfo.num_components; ++c)
    cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor =
        options.subsampled && c == 0 ? 2 : 1;
  if (options.progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(pic.width) * cinfo.input_components);
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < pic.width; ++x) {
      const uint32_t rgb = pic.At(x, y);
      const unsigned char r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
      unsigned char* p = &row[static_cast<size_t>(x) * cinfo.input_components];
      if (kind == JpegKind::Grey) {
        p[0] = g;
      } else if (kind == JpegKind::Colour) {
        p[0] = r, p[1] = g, p[2] = b;
      } else {
        const bool inverted = kind == JpegKind::AdobeCmyk;
        p[0] = inverted ? r : 255 - r, p[1] = inverted ? g : 255 - g, p[2] = inverted ? b : 255 - b,
        p[3] = inverted ? 255 : 0;
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string file(reinterpret_cast<const char*>(out), outSize);
  free(out);
  return file;
}

// An icon file holding one 32-bit image of the given size, all one colour.
inline std::string Icon(int width, int height, uint32_t rgb) {
  using detail::Put16;
  using detail::Put32;
  std::string image;
  Put32(image, 40);
  Put32(image, static_cast<uint32_t>(width));
  Put32(image, static_cast<uint32_t>(2 * height));  // colour rows, then mask rows
  Put16(image, 1);
  Put16(image, 32);
  for (int i = 0; i < 6; ++i) Put32(image, 0);
  for (int i = 0; i < width * height; ++i) Put32(image, 0xFF000000u | rgb);
  const int maskStride = ((width + 31) / 32) * 4;
  image += std::string(static_cast<size_t>(maskStride) * height, '\0');
  std::string file;
  Put16(file, 0), Put16(file, 1), Put16(file, 1);
  file.push_back(static_cast<char>(width)), file.push_back(static_cast<char>(height));
  file.push_back('\0'), file.push_back('\0');
  Put16(file, 1), Put16(file, 32);
  Put32(file, static_cast<uint32_t>(image.size()));
  Put32(file, 6 + 16);
  return file + image;
}

}  // namespace mozaikan::test
