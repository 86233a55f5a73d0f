#include "meter/unit_lattices.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <QString>
#include <algorithm>
#include <string>

#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/error.h"
#include "meter/measuring_font.h"
#include "meter/unit_shape_store.h"
#include "table/glyph_table.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;
// Pixels a lattice point side: the font is drawn with anti-aliasing at
// kL * kSubpixels pixels a line, whose grey levels are the ink's coverage.
// (A change to the drawing raises kDrawing in unit_shape_store.cpp, so that
// lattices stored by an older drawing are not used.)
constexpr int kSubpixels = 6;
constexpr int kPixelHeight = kL * kSubpixels;

// The measuring font at the lattice's size, drawing a unit as the glyph meter
// does (pen from x = 0, the line's top at the ascent, a byte that is no CP932
// character moves on by a half-width space) but as coverage.
class CoverageDrawer {
 public:
  explicit CoverageDrawer(const MeasuringFont& font) : font_(font) {
    if (FT_Init_FreeType(&library_) != 0 ||
        FT_New_Face(library_, font.file.c_str(), font.index, &face_) != 0 ||
        FT_Set_Pixel_Sizes(face_, 0, kPixelHeight) != 0)
      throw Error::FromUtf8("測定用フォント「" + font.family + "」を読み込めません（" + font.file +
                            "）");
    ascent_ = static_cast<int>((face_->size->metrics.ascender + 32) >> 6);
    cell_ = Advance(u'問');
    if (cell_ < 2) cell_ = kPixelHeight;
    coverage_.resize(size_t(cell_) * cell_);
  }
  ~CoverageDrawer() {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }
  CoverageDrawer(const CoverageDrawer&) = delete;
  CoverageDrawer& operator=(const CoverageDrawer&) = delete;

  // The unit's ink averaged onto the lattice.
  void Lattice(std::string_view unit, float* ink) {
    std::fill(coverage_.begin(), coverage_.end(), 0.f);
    int penX = 0;
    for (const QChar ch : Cp932ToQString(unit)) {
      const char16_t c = ch.unicode();
      penX += IsEscape(c) ? Advance(u' ') : Draw(c, penX);
    }
    for (int ly = 0; ly < kL; ++ly)
      for (int lx = 0; lx < kL; ++lx) {
        const int x0 = lx * cell_ / kL, x1 = (lx + 1) * cell_ / kL;
        const int y0 = ly * cell_ / kL, y1 = (ly + 1) * cell_ / kL;
        float sum = 0;
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x) sum += coverage_[size_t(y) * cell_ + x];
        const int area = (x1 - x0) * (y1 - y0);
        ink[ly * kL + lx] = area > 0 ? std::min(1.f, sum / area) : 0.f;
      }
  }

 private:
  int Advance(char16_t c) {
    if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, c), FT_LOAD_NO_HINTING) != 0) throw Failed();
    return static_cast<int>((face_->glyph->advance.x + 32) >> 6);
  }
  // Adds the glyph's coverage at the pen; returns its advance.
  int Draw(char16_t c, int penX) {
    if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, c), FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
      throw Failed();
    const FT_GlyphSlot g = face_->glyph;
    const FT_Bitmap& b = g->bitmap;
    const int x0 = penX + g->bitmap_left, y0 = ascent_ - g->bitmap_top;
    for (int row = 0; row < static_cast<int>(b.rows); ++row) {
      const int y = y0 + row;
      if (y < 0 || y >= cell_) continue;
      const unsigned char* src = b.buffer + static_cast<ptrdiff_t>(row) * b.pitch;
      for (int col = 0; col < static_cast<int>(b.width); ++col) {
        const int x = x0 + col;
        if (x < 0 || x >= cell_) continue;
        const float v = b.pixel_mode == FT_PIXEL_MODE_MONO
                            ? ((src[col >> 3] >> (7 - (col & 7))) & 1)
                            : src[col] / 255.f;
        coverage_[size_t(y) * cell_ + x] += v;
      }
    }
    return static_cast<int>((g->advance.x + 32) >> 6);
  }
  Error Failed() const {
    return Error::FromUtf8("測定用フォント「" + font_.family + "」を読み込めません（" + font_.file +
                           "）");
  }

  MeasuringFont font_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  int ascent_ = 0;
  int cell_ = 0;
  std::vector<float> coverage_;
};

}  // namespace

UnitShapes DrawUnitShapes(const MeasuringFont& font, const GlyphTable& table) {
  UnitShapes shapes;
  shapes.units = TableUnits(table, &shapes.rows);
  shapes.ink.resize(shapes.units.size() * UnitShapes::kPoints);
  CoverageDrawer drawer(font);
  for (size_t u = 0; u < shapes.units.size(); ++u)
    drawer.Lattice(shapes.units[u], shapes.ink.data() + u * UnitShapes::kPoints);
  return shapes;
}

const UnitShapes& UnitShapeCache::For(const GlyphTable& table) {
  std::vector<int> rows;
  std::vector<Bytes> units = TableUnits(table, &rows);
  if (drawn_ && units == shapes_.units && rows == shapes_.rows) return shapes_;
  if (!font_) font_ = FindMeasuringFont();
  const std::optional<uint64_t> key = ShapeStoreKey(*font_, units, rows);
  std::optional<std::vector<float>> stored;
  if (key) stored = LoadStoredShapes(*key, units.size());
  if (stored) {
    shapes_.units = std::move(units);
    shapes_.rows = std::move(rows);
    shapes_.ink = std::move(*stored);
  } else {
    shapes_ = DrawUnitShapes(*font_, table);
    if (key) StoreShapes(*key, shapes_.ink);
  }
  drawn_ = true;
  return shapes_;
}

std::shared_ptr<const UnitShapes> SharedUnitShapeCache::For(const GlyphTable& table) {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::vector<int> rows;
  std::vector<Bytes> units = TableUnits(table, &rows);
  if (shapes_ && units == shapes_->units && rows == shapes_->rows) return shapes_;
  if (!font_) font_ = FindMeasuringFont();
  shapes_ = std::make_shared<const UnitShapes>(DrawUnitShapes(*font_, table));
  return shapes_;
}

}  // namespace mozaikan
