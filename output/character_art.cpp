#include "output/character_art.h"

#include <algorithm>

#include "base/arith.h"
#include "base/cp932.h"
#include "base/text_pane.h"
#include "output/canvas.h"

namespace mozaikan {
namespace {

// The margin is this fraction of the shorter side (close to, but not, 1/42).
constexpr Extended kMarginFactor = 0.023809524L;

const Bytes& FitSample() {
  static const Bytes sample = Cp932FromUtf8("問");
  return sample;
}

}  // namespace

ArtLayout LayoutCharacterArt(int32_t width, int32_t height, int32_t cols, int32_t rows) {
  ArtLayout l;
  l.margin = static_cast<int32_t>(RoundHalfEven(Checked(std::min(width, height) * kMarginFactor)));
  l.usableWidth = width - 2 * l.margin;
  l.usableHeight = height - 2 * l.margin;
  // Widths and heights are compared as quotients in extended precision; an
  // empty side makes these divisions raise the floating-point errors.
  const Extended areaRatio = FloatDiv(l.usableWidth, l.usableHeight);
  const Extended gridRatio = FloatDiv(cols, rows);
  l.heightLimits = areaRatio > gridRatio;
  l.pitch = static_cast<int32_t>(l.heightLimits ? IntDiv(l.usableHeight, rows)
                                                : IntDiv(l.usableWidth, cols));
  l.x0 = static_cast<int32_t>((static_cast<int64_t>(width) - int64_t{cols} * l.pitch) / 2);
  l.y0 = static_cast<int32_t>((static_cast<int64_t>(height) - int64_t{rows} * l.pitch) / 2);
  return l;
}

int32_t ArtColumns(const TextPane& pane) { return static_cast<int32_t>(pane.Line(0).size() / 2); }

int FitFontHeight(Canvas& canvas, int pitch) {
  canvas.SetFontHeight(1);
  if (canvas.TextHeight(FitSample()) >= pitch) return 0;
  int height = 1;
  do {
    ++height;
    canvas.SetFontHeight(height);
  } while (canvas.TextHeight(FitSample()) <= pitch);
  return height - 1;
}

void DrawCharacterArt(Canvas& canvas, int width, int height, bool NoClear, const TextPane& pane,
                      Progress* progress) {
  if (!NoClear) {
    canvas.SetBrushColor(kWhite);
    canvas.SetPenColor(kWhite);
    canvas.Rectangle(0, 0, width - 1, height - 1);
  }
  canvas.SetFontName(pane.FontName());
  const int32_t cols = ArtColumns(pane);
  const int32_t rows = pane.Count();
  const ArtLayout layout = LayoutCharacterArt(width, height, cols, rows);
  canvas.SetFontHeight(FitFontHeight(canvas, layout.pitch));
  canvas.SetFontColor(kBlack);

  const int64_t pitch = layout.pitch;
  Bytes unit;
  Start(progress, rows);
  for (int32_t row = 0; row < rows; ++row) {
    Reach(progress, row);
    const Bytes& line = pane.Line(row);
    const int64_t y = layout.y0 + row * pitch;
    // Cells past the end of a short line stay empty; bytes past 2 x cols are
    // not drawn.
    const size_t shown = std::min<size_t>(line.size(), 2 * static_cast<size_t>(cols));
    for (size_t start = 0; start < shown; start += 2) {
      unit.assign(line, start, std::min<size_t>(2, shown - start));
      const int64_t x = layout.x0 + static_cast<int64_t>(start / 2) * pitch;
      canvas.TextOut(static_cast<int>(x), static_cast<int>(y), unit);
    }
  }
}

}  // namespace mozaikan
