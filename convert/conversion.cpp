#include "convert/conversion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "art/signing.h"
#include "art/text_pane.h"
#include "base/arith.h"
#include "base/error.h"
#include "convert/cell_fill_conversion.h"
#include "convert/shape_conversion.h"
#include "convert/tone_mapped_rows.h"
#include "convert/tone_modes.h"
#include "picture/picture_errors.h"
#include "picture/pixel_rows.h"
#include "table/glyph_random.h"
#include "tone/cell_colour_sums.h"

namespace mozaikan {
namespace {

// The rows as they are, each added to the cells' colours as it goes by.
class ColourGatheringRows : public PixelRows {
 public:
  ColourGatheringRows(PixelRows& rows, int32_t n)
      : rows_(rows), sums_(rows.Width(), rows.Height(), n) {}
  int Width() const override { return rows_.Width(); }
  int Height() const override { return rows_.Height(); }
  const uint8_t* Row(int y) override {
    const uint8_t* row = rows_.Row(y);
    sums_.AddRow(y, row);
    return row;
  }
  const CellColours& Colours() const { return sums_.Colours(); }

 private:
  PixelRows& rows_;
  CellColourSums sums_;
};

// The picture's negative: every channel v read as 255 - v.
class NegativeRows : public PixelRows {
 public:
  explicit NegativeRows(PixelRows& rows) : rows_(rows) {
    for (auto& b : buffers_) b.resize(3 * static_cast<size_t>(std::max(rows.Width(), 0)));
  }
  int Width() const override { return rows_.Width(); }
  int Height() const override { return rows_.Height(); }
  const uint8_t* Row(int y) override {
    const uint8_t* in = rows_.Row(y);
    // Two buffers in turn: the row before the last one stays valid.
    std::vector<uint8_t>& out = buffers_[y & 1];
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(255 - in[i]);
    return out.data();
  }

 private:
  PixelRows& rows_;
  std::array<std::vector<uint8_t>, 2> buffers_;
};

// A picture without pixels: the lines of its grid, empty when it has no
// cells; a cell to read raises the not-a-raster error.
void AddGridWithoutPixels(const PixelRows& pixels, int32_t n, TextPane& pane) {
  if (n <= 0) return;
  const int64_t lines = IntDiv(pixels.Height(), n), cols = IntDiv(pixels.Width(), n);
  if (lines <= 0) return;
  if (cols > 0) throw NotRasterError();
  for (int64_t j = 0; j < lines; ++j) pane.Add(Bytes());
}

// By tone: the art of the picture's negative for a dark ground, its tones
// mapped first when the tone mapping is auto.
void ByTone(PixelRows& pixels, int32_t n, const ArtRequest& request, GlyphRandom& random,
            TextPane& pane) {
  std::optional<NegativeRows> negative;
  PixelRows* rows = &pixels;
  if (request.background == Background::Dark) rows = &negative.emplace(pixels);
  if (n <= 0) return;
  std::optional<ToneMappedRows> mapped;
  if (request.ToneFor(n) == ToneMapping::Auto) rows = &mapped.emplace(*rows);
  const GlyphTable& table = *request.table;
  if (n == 1) {
    TonePerPixel(*rows, table, random, pane);
  } else if (n == 2) {
    ToneTwoByTwo(*rows, table, random, pane);
  } else {
    ToneBlocks(*rows, table, random, pane, n);
  }
}

CellColours Draw(PixelRows& pixels, int32_t n, const ArtRequest& request, GlyphRandom& random,
                 TextPane& pane, Progress* progress) {
  std::optional<ColourGatheringRows> gathering;
  PixelRows& rows = request.colours ? gathering.emplace(pixels, n) : pixels;
  if (request.ByShape(n)) {
    ShapeStyle style{request.ToneFor(n), request.effort, request.background, request.chooser};
    style.progress = progress;
    ShapeBlocks(rows, *request.table, *request.shapes, pane, n, style);
  } else {
    ByTone(rows, n, request, random, pane);
  }
  return gathering ? gathering->Colours() : CellColours();
}

// Every cell's unit, ink and ground chosen together: the inks as the
// colours, the grounds beside them.
CellColours TwoColoursACell(PixelRows& pixels, int32_t n, const ArtRequest& request,
                            TextPane& pane) {
  CellColours inks, grounds;
  FillGrid grid;
  if (request.wholePicture && (request.columns > 0 || request.lines > 0))
    grid = WholePictureGrid(pixels.Width(), pixels.Height(), request.columns, request.lines);
  else if (n > 0)
    grid.n = n;
  else
    return inks;
  ConvertCellFill(pixels, *request.table, *request.shapes, pane, grid, &inks, &grounds,
                  request.cellFillChooser);
  inks.grounds = std::move(grounds.colours);
  return inks;
}

}  // namespace

CellColours ConvertPixels(PixelRows& pixels, const ArtRequest& request, GlyphRandom& random,
                          TextPane& pane, Progress* progress) {
  pane.Clear();
  if (request.seed) random.Seed(*request.seed);
  const int32_t n = request.BlockSizeFor(pixels.Width(), pixels.Height());
  CellColours colours;
  if (pixels.HasPixels() && request.TwoColoursACell())
    colours = TwoColoursACell(pixels, n, request, pane);
  else if (pixels.HasPixels())
    colours = Draw(pixels, n, request, random, pane, progress);
  else
    AddGridWithoutPixels(pixels, n, pane);
  SignText(pane);
  return colours;
}

}  // namespace mozaikan
