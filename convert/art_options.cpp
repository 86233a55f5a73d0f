/*
 * Implements the conversion helpers with two PixelRows wrappers. ConvertWithOptions picks the
 * block size from the options. When cell colours are wanted, it places a ColourGatheringRows
 * between the rows and convert, so colours are summed as convert reads each row and copied out
 * once convert returns. ReadForGround hands convert a NegativeRows for a dark ground, which
 * inverts each row into one of two alternating buffers.
 */
#include "convert/art_options.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "picture/pixel_rows.h"
#include "tone/cell_colour_sums.h"

namespace mozaikan {
namespace {

// The rows as they are, each added to the cells' colours as it goes by.
class ColourGatheringRows : public PixelRows {
 public:
  // The sums are sized for the grid of n-pixel cells over the whole picture.
  ColourGatheringRows(PixelRows& rows, int32_t n)
      : rows_(rows), sums_(rows.Width(), rows.Height(), n) {}
  int Width() const override { return rows_.Width(); }
  int Height() const override { return rows_.Height(); }
  // A row is added to the sums each time convert reads it through this wrapper.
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
    // Each buffer holds three bytes a pixel; a negative width gives empty buffers.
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

}  // namespace

// The result is width div (columns + 1), plus 1. For width 1000 and 80 columns, 1000/81 = 12,
// giving 13, and 1000/13 = 76 columns, while 12 would give 83. A non-positive width or column
// count gives 1.
int32_t BlockSizeForColumns(int64_t width, int32_t columns) {
  if (width <= 0 || columns <= 0) return 1;
  return static_cast<int32_t>(width / (int64_t{columns} + 1) + 1);
}

int32_t ChosenBlockSize(int32_t blockSize, int64_t width, int64_t height,
                        const ArtOptions& options) {
  // With neither bound set, the requested block size is kept. Otherwise that size is ignored and
  // the larger bound wins; for example, 13 across and 20 down gives 20.
  if (options.columns <= 0 && options.lines <= 0) return blockSize;
  // Cells are square: the same block size bounds both sides.
  const int32_t across = options.columns > 0 ? BlockSizeForColumns(width, options.columns) : 1;
  const int32_t down = options.lines > 0 ? BlockSizeForColumns(height, options.lines) : 1;
  return std::max(across, down);
}

void ConvertWithOptions(PixelRows& rows, int32_t blockSize, const ArtOptions& options,
                        const std::function<void(PixelRows& rows, int32_t blockSize)>& convert) {
  const int32_t n = ChosenBlockSize(blockSize, rows.Width(), rows.Height(), options);
  std::optional<ColourGatheringRows> gathering;
  // The gatherer wraps the rows for this call only, and its colours are copied out after convert
  // has read them.
  if (options.colours) gathering.emplace(rows, n);
  convert(gathering ? static_cast<PixelRows&>(*gathering) : rows, n);
  if (gathering) *options.colours = gathering->Colours();
}

void ReadForGround(PixelRows& rows, Background ground,
                   const std::function<void(PixelRows& rows)>& convert) {
  if (ground == Background::Light) return convert(rows);
  NegativeRows negative(rows);
  convert(negative);
}

}  // namespace mozaikan
