/*
 * Renders CP932 text with FreeType into a one-bit raster one cell wide and high, and turns
 * black-pixel counts into percentages. SetUp opens the face at the height derived from the
 * resolution, renders the blank and sizes the cell from the advance of 問; Draw and DrawCharacter
 * then clear the raster and blit cached glyphs, and GlyphDensity, QuadrantDensity and GlyphBias
 * read the counts back. SetUp replaces the face, and with it the glyph cache, as a whole.
 */
#include "meter/glyph_meter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <QString>
#include <algorithm>
#include <vector>

#include "base/arith.h"
#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/error.h"
#include "tone/tone.h"

namespace mozaikan {
namespace {

constexpr int32_t kLargestPixelHeight = 4096;
// Monochrome rendering gives one bit a pixel, so ink counts do not depend on antialiasing.
constexpr FT_Int32 kLoadFlags = FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO;

Error FontError(const MeasuringFont& font) {
  return Error::FromUtf8("測定用フォント「" + font.family + "」を読み込めません（" + font.file +
                         "）");
}

}  // namespace

// A glyph rendered bilevel: rows of bytes, highest bit leftmost.
struct GlyphMeter::Rendered {
  int left = 0;  // ink's left edge from the pen
  int top = 0;   // ink's top edge above the baseline
  int width = 0;
  int rows = 0;
  int pitch = 0;    // bytes per row
  int advance = 0;  // pen movement in whole pixels
  std::vector<uint8_t> bits;
};

struct GlyphMeter::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // One slot for every UTF-16 code unit, so a char16_t indexes it directly; -1 means not rendered
  // yet.
  std::vector<int32_t> slot = std::vector<int32_t>(65536, -1);  // character -> glyphs index
  std::vector<Rendered> glyphs;
  Rendered blank;  // a byte that is not CP932 text

  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  Rendered Render(char16_t c, const MeasuringFont& font) {
    const FT_UInt index = FT_Get_Char_Index(face, c);
    if (FT_Load_Glyph(face, index, kLoadFlags) != 0) throw FontError(font);
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& b = g->bitmap;
    Rendered r;
    r.left = g->bitmap_left;
    r.top = g->bitmap_top;
    r.width = static_cast<int>(b.width);
    r.rows = static_cast<int>(b.rows);
    // The copy keeps its own pitch, the fewest whole bytes for the width, whatever padding
    // FreeType's rows have.
    r.pitch = (r.width + 7) / 8;
    // The advance is in 26.6 fixed point; adding 32 before the shift rounds to the nearest pixel,
    // so 1056 (16.5 px) gives 17.
    r.advance = static_cast<int>((g->advance.x + 32) >> 6);
    r.bits.assign(static_cast<size_t>(r.pitch) * r.rows, 0);
    for (int y = 0; y < r.rows; ++y) {
      // A negative pitch means the rows are stored bottom-up.
      const unsigned char* src = b.pitch >= 0
                                     ? b.buffer + static_cast<ptrdiff_t>(y) * b.pitch
                                     : b.buffer + static_cast<ptrdiff_t>(r.rows - 1 - y) * -b.pitch;
      uint8_t* dst = r.bits.data() + static_cast<size_t>(y) * r.pitch;
      if (b.pixel_mode == FT_PIXEL_MODE_MONO) {
        // Already one bit a pixel, highest bit leftmost: the row as it is,
        // without the padding bits beyond the width.
        std::copy(src, src + r.pitch, dst);
        // Example: width 11 leaves 3 bits in the last byte; 0xFF00 >> 3 cast to a byte is 0xE0,
        // which keeps just them.
        if (r.width % 8) dst[r.pitch - 1] &= static_cast<uint8_t>(0xFF00 >> (r.width % 8));
        continue;
      }
      // Other pixel modes have a byte a pixel; values from 128 up count as black.
      for (int x = 0; x < r.width; ++x) {
        const bool black =
            b.pixel_mode == FT_PIXEL_MODE_MONO ? (src[x >> 3] >> (7 - (x & 7))) & 1 : src[x] >= 128;
        if (black) dst[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
      }
    }
    return r;
  }
};

int32_t InkPercentage(int64_t count, int32_t size) {
  // Example: 1774 black pixels in a cell of 133 give 1774 / 133 / 133 * 100 = 10.03, hence 10.
  const Extended v = FloatDiv(FloatDiv(static_cast<Extended>(count), size), size) * 100;
  return static_cast<int32_t>(RoundHalfEven(Checked(v)));
}

int32_t MeasuringPixelHeight(int32_t dpi) {
  // Example: 96 dpi gives 9600 / 72 = 133.33, hence 133.
  const int64_t height = RoundHalfEven(FloatDiv(Extended{100} * dpi, 72));
  if (height < 1 || height > kLargestPixelHeight)
    throw Error::FromUtf8("画面の解像度 " + std::to_string(dpi) +
                          " dpi では測定用フォントの大きさが決まりません");
  return static_cast<int32_t>(height);
}

GlyphMeter::GlyphMeter() = default;
GlyphMeter::~GlyphMeter() = default;

void GlyphMeter::SetUp(int32_t dpi) { SetUp(FindMeasuringFont(), dpi); }

void GlyphMeter::SetUp(const MeasuringFont& font, int32_t dpi) {
  const int32_t pixelHeight = MeasuringPixelHeight(dpi);
  auto face = std::make_unique<Face>();
  if (FT_Init_FreeType(&face->library) != 0 ||
      FT_New_Face(face->library, font.file.c_str(), font.index, &face->face) != 0 ||
      FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixelHeight)) != 0)
    throw FontError(font);

  // The new face replaces the old one only once it has opened; a failure before this leaves the
  // meter as it was.
  face_ = std::move(face);
  font_ = font;
  // Zeroed before the check below, so that a failed check leaves a meter without a face, which
  // draws nothing.
  cellSize_ = 0;
  raster_.Reset(0, 0);
  ascent_ = static_cast<int32_t>((face_->face->size->metrics.ascender + 32) >> 6);
  // The blank keeps the space's advance but no rows, so a byte that is not text moves the pen and
  // leaves no ink.
  face_->blank = face_->Render(u' ', font_);
  face_->blank.rows = 0;  // a blank leaves no ink
  face_->blank.bits.clear();

  const int32_t cellSize = Glyph(u'問').advance;
  if (cellSize < 2 || cellSize > kLargestPixelHeight * 2) {
    face_.reset();
    throw Error::FromUtf8("測定用フォント「" + font.family + "」の「問」の幅が " +
                          std::to_string(cellSize) +
                          " ピクセルで、測定できません（2 ピクセル以上が必要です）");
  }
  cellSize_ = cellSize;
  raster_.Reset(cellSize_, cellSize_);
}

const GlyphMeter::Rendered& GlyphMeter::Glyph(char16_t c) {
  int32_t& slot = face_->slot[c];
  if (slot < 0) {
    face_->glyphs.push_back(face_->Render(c, font_));
    slot = static_cast<int32_t>(face_->glyphs.size() - 1);
  }
  return face_->glyphs[static_cast<size_t>(slot)];
}

void GlyphMeter::Blit(const Rendered& glyph, int penX) {
  const int x0 = penX + glyph.left;
  // A glyph wholly left or right of the cell draws nothing.
  if (x0 >= raster_.Width() || x0 + glyph.width <= 0) return;
  const int y0 = ascent_ - glyph.top;
  for (int row = 0; row < glyph.rows; ++row) {
    const int y = y0 + row;
    // Rows run downwards, so rows above the cell are skipped and the first row below it ends the
    // glyph.
    if (y < 0) continue;
    if (y >= raster_.Height()) break;
    const uint8_t* bits = glyph.bits.data() + static_cast<size_t>(row) * glyph.pitch;
    for (int k = 0; k < glyph.pitch; ++k) raster_.OrByte(x0 + 8 * k, y, bits[k]);
  }
}

void GlyphMeter::Draw(std::string_view s) {
  raster_.Clear();
  if (!face_ || s.empty()) return;
  const QString text = Cp932ToQString(s);
  int penX = 0;
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    const Rendered& glyph = IsEscape(c) ? face_->blank : Glyph(c);
    Blit(glyph, penX);
    penX += glyph.advance;
  }
}

int32_t GlyphMeter::DrawCharacter(char16_t c) {
  raster_.Clear();
  if (!face_) return 0;
  const Rendered& glyph = IsEscape(c) ? face_->blank : Glyph(c);
  Blit(glyph, 0);
  return glyph.advance;
}

int32_t GlyphMeter::GlyphDensity(std::string_view s) {
  Draw(s);
  return QuadrantDensity(0, 0, cellSize_);
}

int32_t GlyphMeter::QuadrantDensity(int32_t x0, int32_t y0, int32_t size) const {
  return InkPercentage(raster_.CountBlack(x0, y0, size), size);
}

int32_t GlyphMeter::GlyphBias(std::string_view s, int32_t maxRow) {
  Draw(s);
  // An odd cell leaves its last row and column out of every quadrant: 133 gives quadrants of 66.
  const int32_t h = cellSize_ / 2;
  const int32_t br = QuadrantDensity(h, h, h);
  // Drawing s again reproduces the same raster, so the quadrants read after it are of the same
  // drawing.
  const int32_t m = GlyphDensity(s);
  const int32_t bl = QuadrantDensity(0, h, h);
  const int32_t tr = QuadrantDensity(h, 0, h);
  const int32_t tl = QuadrantDensity(0, 0, h);
  return BiasClass(tl, tr, bl, br, m, maxRow);
}

}  // namespace mozaikan
