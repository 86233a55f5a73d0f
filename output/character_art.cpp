/*
 * Lays out and draws character art on a Canvas. LayoutCharacterArt picks a margin and a square
 * pitch so that cols x rows cells fit and centres them, FitFontHeight picks the tallest font whose
 * sample glyph fits the pitch, and DrawArtCells writes each line's two-byte units cell by cell
 * with optional per-cell ink and ground colours. DrawCharacterArt chains these for a whole
 * picture: clear, layout, SetArtFont, then every cell. CellPictureFor works the other way, finding
 * the smallest picture whose layout yields a given pitch.
 */
#include "output/character_art.h"

#include <algorithm>
#include <string>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "base/arith.h"
#include "base/cp932.h"
#include "base/error.h"
#include "output/canvas.h"

namespace mozaikan {
namespace {

// The margin is this fraction of the shorter side (close to, but not, 1/42).
constexpr Extended kMarginFactor = 0.023809524L;

const Bytes& FitSample() {
  // The glyph whose drawn height decides the font height for a pitch.
  static const Bytes sample = Cp932FromUtf8("問");
  return sample;
}

// A drawn picture may be as large as a loaded one: 2^27 pixels.
constexpr int64_t kMaxDrawnPixels = int64_t{1} << 27;

void CheckDrawnSize(int64_t width, int64_t height) {
  // Dividing rather than multiplying keeps the test from overflowing; sides of zero or less fail
  // too.
  if (width > 0 && height > 0 && width <= kMaxDrawnPixels / height) return;
  throw Error::FromUtf8("画像が大きすぎます（" + std::to_string(width) + " x " +
                        std::to_string(height) + " ピクセル）。描けるのは " +
                        std::to_string(kMaxDrawnPixels) + " ピクセルまでです");
}

}  // namespace

int32_t GroundColour(Background background) {
  return background == Background::Dark ? kBlack : kWhite;
}

int32_t InkColour(Background background) {
  return background == Background::Dark ? kWhite : kBlack;
}

ArtLayout LayoutCharacterArt(int32_t width, int32_t height, int32_t cols, int32_t rows) {
  ArtLayout l;
  // For 1280 x 960 the margin is 960 x 0.023809524 = 22.86, rounded to 23, leaving 1234 x 914
  // usable.
  l.margin = static_cast<int32_t>(RoundHalfEven(Checked(std::min(width, height) * kMarginFactor)));
  l.usableWidth = width - 2 * l.margin;
  l.usableHeight = height - 2 * l.margin;
  // Widths and heights are compared as quotients in extended precision; an
  // empty side makes these divisions raise the floating-point errors.
  const Extended areaRatio = FloatDiv(l.usableWidth, l.usableHeight);
  const Extended gridRatio = FloatDiv(cols, rows);
  // When the usable area is wider than the grid in proportion, the rows limit the pitch: 80 x 60
  // cells in 1234 x 914 compares 1.350 with 1.333, so the pitch comes from the height.
  l.heightLimits = areaRatio > gridRatio;
  l.pitch = static_cast<int32_t>(l.heightLimits ? IntDiv(l.usableHeight, rows)
                                                : IntDiv(l.usableWidth, cols));
  // The grid is centred in the whole picture, not in the usable area; the 64-bit product keeps
  // cols x pitch from overflowing.
  l.x0 = static_cast<int32_t>((static_cast<int64_t>(width) - int64_t{cols} * l.pitch) / 2);
  l.y0 = static_cast<int32_t>((static_cast<int64_t>(height) - int64_t{rows} * l.pitch) / 2);
  return l;
}

// A lone last byte of the first line does not count as a column.
int32_t ArtColumns(const TextPane& pane) { return static_cast<int32_t>(pane.Line(0).size() / 2); }

int FitFontHeight(Canvas& canvas, int pitch) {
  canvas.SetFontHeight(1);
  // Zero asks the canvas for its default size, used when even a height of one is as tall as the
  // pitch.
  if (canvas.TextHeight(FitSample()) >= pitch) return 0;
  int height = 1;
  // Grows the height until the sample is taller than the pitch and returns the last height that
  // fitted.
  do {
    ++height;
    canvas.SetFontHeight(height);
  } while (canvas.TextHeight(FitSample()) <= pitch);
  return height - 1;
}

void DrawCharacterArt(Canvas& canvas, int width, int height, bool NoClear, const TextPane& pane,
                      Progress* progress, const ArtLook& look) {
  const int32_t ground = GroundColour(look.background);
  // With NoClear and a white ground, the brush and pen are left as the caller set them.
  if (!NoClear || ground != kWhite) {
    canvas.SetBrushColor(ground);
    canvas.SetPenColor(ground);
  }
  if (!NoClear) canvas.Rectangle(0, 0, width - 1, height - 1);
  const int32_t cols = ArtColumns(pane);
  const int32_t rows = pane.Count();
  const ArtLayout layout = LayoutCharacterArt(width, height, cols, rows);
  SetArtFont(canvas, pane, layout.pitch, look);
  DrawArtCells(canvas, pane, {layout.x0, layout.y0, layout.pitch}, {0, rows, 0, cols}, look,
               progress);
}

void SetArtFont(Canvas& canvas, const TextPane& pane, int pitch, const ArtLook& look) {
  canvas.SetFontName(pane.FontName());
  canvas.SetFontHeight(FitFontHeight(canvas, pitch));
  canvas.SetFontColor(InkColour(look.background));
}

void DrawArtCells(Canvas& canvas, const TextPane& pane, const CellGrid& grid,
                  const CellRange& range, const ArtLook& look, Progress* progress) {
  const int32_t ink = InkColour(look.background), ground = GroundColour(look.background);
  const int32_t cols = ArtColumns(pane);
  const int64_t pitch = grid.pitch;
  const CellColours* colours = look.colours;
  int32_t inkNow = ink;
  // Packed colours are never negative, so the first cell with grounds always sets the brush.
  int32_t groundNow = -1;  // not yet set for the cells' grounds
  Bytes unit;
  Start(progress, range.endRow - range.firstRow);
  for (int32_t row = range.firstRow; row < range.endRow; ++row) {
    Reach(progress, row - range.firstRow);
    const Bytes& line = pane.Line(row);
    const int64_t y = grid.y0 + row * pitch;
    // Cells past the end of a short line stay empty; bytes past 2 x cols are
    // not drawn.
    const size_t shown = std::min<size_t>(line.size(), 2 * static_cast<size_t>(cols));
    // Negative column bounds count as zero, and the range never reaches past the shown bytes.
    const size_t end = std::min<size_t>(shown, 2 * static_cast<size_t>(std::max(0, range.endCol)));
    for (size_t start = 2 * static_cast<size_t>(std::max(0, range.firstCol)); start < end;
         start += 2) {
      const int col = static_cast<int>(start / 2);
      if (colours) {
        const int32_t colour = colours->At(row, col, ink);
        // inkNow starts as the plain ink, which SetArtFont leaves as the font colour; a canvas
        // with any other font colour would draw plain cells in that colour.
        if (colour != inkNow) canvas.SetFontColor(inkNow = colour);
      }
      // When the shown bytes are odd, the last unit is the lone byte.
      unit.assign(line, start, std::min<size_t>(2, shown - start));
      const int64_t x = grid.x0 + static_cast<int64_t>(col) * pitch;
      if (look.grounds) {
        const int32_t cellGround = look.grounds->At(row, col, ground);
        if (cellGround != groundNow) {
          canvas.SetBrushColor(groundNow = cellGround);
          canvas.SetPenColor(cellGround);
        }
        // The ground fills the whole pitch square, beyond the text's own box that TextOut fills.
        canvas.Rectangle(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + pitch),
                         static_cast<int>(y + pitch));
      }
      canvas.TextOut(static_cast<int>(x), static_cast<int>(y), unit);
    }
  }
}

CellPicture CellPictureFor(int32_t cols, int32_t rows, int32_t cell) {
  // Checks the grid alone first, so both sides fit in an int32 before the margin is added.
  CheckDrawnSize(int64_t{cols} * cell, int64_t{rows} * cell);
  // The margin grows by less than a pixel for each two pixels of the sides,
  // so the loop reaches a margin that the sides' own margin matches.
  for (int64_t m = 0;; ++m) {
    CellPicture p;
    p.width = static_cast<int32_t>(int64_t{cols} * cell + 2 * m);
    p.height = static_cast<int32_t>(int64_t{rows} * cell + 2 * m);
    p.layout = LayoutCharacterArt(p.width, p.height, cols, rows);
    // The first margin that yields exactly this pitch gives the smallest picture that holds the
    // grid.
    if (p.layout.pitch != cell) continue;
    // The margin may push the picture past the limit the bare grid met.
    CheckDrawnSize(p.width, p.height);
    return p;
  }
}

}  // namespace mozaikan
